#pragma once

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeeder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace uitest {

// An engine with an event system, and helpers that build overlay canvases and images on them.
class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().createObject("EventSystem")->addComponent<engine::EventSystem>();
    }

    engine::Canvas* makeCanvas(const std::string& name, int sortingOrder) {
        engine::RectTransform* rect = engine::createUiObject(engine(), name);
        auto* canvas = rect->gameObject().addComponent<engine::Canvas>();
        rect->gameObject().addComponent<engine::CanvasScaler>();
        canvas->setSortingOrder(sortingOrder);
        canvas->refreshScreenGeometry();
        return canvas;
    }

    // An image centred at `centre` (canvas units from the canvas centre) of the given size.
    engine::Image* makeImage(const std::string& name, engine::Transform& parent, glm::vec2 centre,
                             glm::vec2 size) {
        engine::RectTransform* rect = engine::createUiObject(engine(), name, &parent);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(centre);
        return rect->gameObject().addComponent<engine::Image>();
    }

    engine::InputFeeder& feeder() { return engine::InputFeeder::of(engine()); }
    std::int64_t nextFrame() { return engine().time().frameCount + 1; }
};

} // namespace uitest
