/*
 * Builds the small scene the input tests share and offers helpers that place colliders in it and
 * script touches. A test puts objects at chosen distances on the screen centre's ray, queues
 * touches for coming frames on the feeder, then runs those frames. Screen, camera and box sizes
 * are fixed, so distances and pixel positions can be worked out by hand.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeeder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/QVPfGlobalTouchHandler.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NeighbourDoubles.h"

#include <string>

namespace inputtest {

using QVType = game::QVInteractableType::QVType;

// An interactable of a chosen type.
class TypedInteractable : public game::QVPfInteractableObjectBase {
public:
    static void describe(engine::FieldList<TypedInteractable>& fields) {
        fields.inherit<game::QVPfInteractableObjectBase>();
    }
    // No interactions are offered in either role; the tests pick these objects by type and
    // distance alone.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
    void SetType(QVType type) { _interactableType = type; }
};

// The staff behaviour comes from NullStaff; the Component base lets the double sit on the same
// object as a collider.
class StaffDouble : public engine::Component, public testdoubles::NullStaff {};

// A portrait phone screen (1080 x 1920) with the main camera at the origin looking along +z, so the
// screen centre's ray runs straight down +z from the near plane (z 0.3). The dispatcher, the balance
// tables and an overlay canvas with one button in the bottom-left corner exist.
class InputTest : public testsupport::EngineTest {
protected:
    static constexpr float kNear = 0.3f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::of(engine()).setSize(1080, 1920);
        // The dispatcher is created here so that it already exists when a test adds its handlers.
        dispatcher =
            engine().createObject("GlobalTouchHandler")->addComponent<game::QVPfGlobalTouchHandler>();
        engine::GameObject* cam = engine().createObject("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        camera = cam->addComponent<engine::Camera>();
        engine::GameObject* tables = engine().createObject("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        tables->addComponent<game::QVStaticData>();
        engine().createObject("EventSystem")->addComponent<engine::EventSystem>();
        engine::RectTransform* root = engine::createUiObject(engine(), "Canvas");
        root->gameObject().addComponent<engine::Canvas>();
        uiButton = engine::createUiObject(engine(), "Button", &root->transform());
        // With both anchors in the corner, size and position are plain offsets from it: a 200 x
        // 200 button at (100, 100), the point onButton names and far from centre.
        uiButton->setAnchorMin({0, 0});
        uiButton->setAnchorMax({0, 0});
        uiButton->setSizeDelta({200, 200});
        uiButton->setAnchoredPosition({100, 100});
        uiButton->gameObject().addComponent<engine::Image>();
    }

    // A 1 x 1 x 0.2 box whose near face lies `nearFace` units in front of the ray's origin.
    engine::BoxCollider* Box(const std::string& name, float nearFace, float x = 0.0f) {
        engine::GameObject* o = engine().createObject(name);
        // The centre is the near plane, plus the gap, plus half the depth. With nearFace 2 the
        // centre lies at z 2.4 and the near face at 2.3.
        o->transform().setPosition({x, 0.0f, kNear + nearFace + 0.1f});
        auto* box = o->addComponent<engine::BoxCollider>();
        box->setSize({1.0f, 1.0f, 0.2f});
        return box;
    }
    TypedInteractable* Interactable(const std::string& name, QVType type, float nearFace, float x = 0.0f) {
        auto* object = Box(name, nearFace, x)->gameObject().addComponent<TypedInteractable>();
        object->SetType(type);
        return object;
    }
    StaffDouble* Staff(const std::string& name, float nearFace) {
        return Box(name, nearFace)->gameObject().addComponent<StaffDouble>();
    }

    engine::InputFeeder& feeder() { return engine::InputFeeder::of(engine()); }
    // The feeder takes absolute frame numbers; Frame(1) is the next frame to run. Ask again after
    // running frames, since the same argument then names a later frame.
    std::int64_t Frame(int ahead) const { return m_engine->time().frameCount + ahead; }

    const glm::vec2 centre{540.0f, 960.0f};
    const glm::vec2 onButton{100.0f, 100.0f};
    game::QVPfGlobalTouchHandler* dispatcher = nullptr;
    engine::Camera* camera = nullptr;
    engine::RectTransform* uiButton = nullptr;
};

} // namespace inputtest
