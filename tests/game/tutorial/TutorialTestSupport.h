#pragma once

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/input/InputFeeder.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>

namespace tutorialtest {

// Plain runs without the service holder: templates are instantiated straight from the resources, so an
// overlay's removal destroys it.
class TutorialTest : public testsupport::EngineTest {
protected:
    template <class T> T* Make(const std::string& path) {
        engine::GameObject* root = engine::Resources::of(engine()).instantiate(path);
        EXPECT_NE(root, nullptr) << path;
        return root ? root->getComponent<T>() : nullptr;
    }
    engine::InputFeeder& feeder() { return engine::InputFeeder::of(engine()); }
    // The frame number `ahead` frames from now, as the feeder counts them.
    std::int64_t Frame(int ahead) const { return m_engine->time().frameCount + ahead; }
    // A finger goes down in the next frame.
    void PressNextFrame() { feeder().tap(Frame(1), glm::vec2(10, 10)); }
};

} // namespace tutorialtest
