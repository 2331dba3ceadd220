/*
 * Supplies the player tests with a player whose references are wired in code, doubles for the
 * things it talks to, and a fixture that puts them into a small scene. PlayerTest::SetUp builds
 * the reticle and the HUD first and hands them to the player, so a test can set the stick, aim or
 * invoke an action and read the outcome back. The doubles record calls in public fields and leave
 * the expectations to the tests. The HUD, the player and the facilities are built inactive, wired
 * and then activated, so that their references are in place when they wake.
 */
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/physics/CharacterController.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "tests/game/input/InputTestSupport.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace playertest {

using QVType = game::QVInteractableType::QVType;
using Action = game::QVInteractableType::QVInteractionType;

// The player with its references wired in code, a settable stick and its inner steps in reach.
class TestPlayer : public game::QVPfCharacterPlayer {
public:
    static void describe(engine::FieldList<TestPlayer>& fields) {
        fields.inherit<game::QVPfCharacterPlayer>();
    }

    // Has to run while the player's object is still inactive, as in PlayerTest::SetUp, because the
    // references are needed once activation wakes the player. Menu and camera come in as plain
    // components.
    void Wire(game::QVPfUIInputHandlerSimulator* sim, game::QVPfUIAim* aim, engine::Component* menu,
              engine::Component* camera, engine::Transform* lookAt, engine::Transform* eye,
              engine::Transform* waist) {
        _inputSimulator = engine::Ref<game::QVPfUIInputHandlerSimulator>(sim);
        _aim = engine::Ref<game::QVPfUIAim>(aim);
        _uiInteractableAction = engine::Ref<engine::Component>(menu);
        _virtualCamera = engine::Ref<engine::Component>(camera);
        _cameraLookAt = engine::Ref<engine::Transform>(lookAt);
        _posEye = engine::Ref<engine::Transform>(eye);
        _posWaist = engine::Ref<engine::Transform>(waist);
    }
    void SetMoveByNavMesh(bool byNavMesh) { _moveByNavMesh = byNavMesh; }
    void SetMenu(engine::Component* menu) { _uiInteractableAction = engine::Ref<engine::Component>(menu); }
    // Puts the object straight into the held slot. The object itself is not told, so whatever a
    // real pick-up does besides is skipped.
    void Hold(game::QVPfInteractableObjectBase* obj) { _currentHoldingInteractable = engine::Ref(obj); }
    // Furniture and area belong together and are set as a pair. The furniture is kept as an
    // engine::Ref but the area as a raw pointer, so the area has to outlive its use by the player.
    void PlaceFurniture(game::QVPfInteractableObjectBase* furniture,
                        game::IQVPfFurnitureInstallableArea* area) {
        _currentInstallableFurniture = engine::Ref(furniture);
        _currentFurnitureInstallableArea = area;
    }
    // Sets the aimed object without a raycast and without calling OnEnterRaycastTarget, so the log
    // of an OfferingInteractable stays as it was.
    void Aim(game::QVPfInteractableObjectBase* obj) { _currentTargetInteractable = engine::Ref(obj); }
    // This setter and the next two write the player's side of an occupation; the facility's own
    // state is not touched.
    void SetCounter(Facility* f) { _currentCounter = engine::Ref(f); }
    void SetMachine(Facility* f) { _currentMachine = engine::Ref(f); }
    void SetServeTable(Facility* f) { _currentMenuServeTable = engine::Ref(f); }

    // Replaces the joystick reading with the `stick` field, whose value holds until a test changes
    // it; the default of zero means no deflection.
    glm::vec2 _ReadJoystick() const override { return stick; }
    glm::vec2 stick{0.0f};

    using QVPfCharacterPlayer::_GetCurrentAvailableInteractionActions;
    using QVPfCharacterPlayer::_GetCurrentAvailableInteractionActionsForTap;
    using QVPfCharacterPlayer::_HandleInteractableActionOccupyMachine;
    using QVPfCharacterPlayer::_HandleInteractableActionStartCashierDeskCheckout;
    using QVPfCharacterPlayer::_HandleInteractableActionStopCashierDeskCheckout;
    using QVPfCharacterPlayer::_HandleInteractableActionUnccupyMachine;
    using QVPfCharacterPlayer::_HandleInteratableActionStartMenuServeTable;
    using QVPfCharacterPlayer::_HandleInteratableActionStopMenuServeTable;
    using QVPfCharacterPlayer::_OnButtonAcqureMenu;
    using QVPfCharacterPlayer::_OnInvokeInteractionType;
    using QVPfCharacterPlayer::_OnRotatingDelta;
    using QVPfCharacterPlayer::_OnTapObject;
    using QVPfCharacterPlayer::_UpdateForMove;
};

// An action menu double, keeping and counting what it is given.
class CountingMenu : public engine::Component, public game::IQVPfUIInteractableActions {
public:
    static void describe(engine::FieldList<CountingMenu>&) {}
    void SetOnInvokeInteractionType(ActionHandler handler) override { onInvoke = std::move(handler); }
    // Counts each call, also one with an unchanged list, while shownActions holds the latest list
    // alone. The bool is dropped.
    void SetInteractableButtons(const game::QVInteractableActionList& actions, bool) override {
        ++refreshes;
        shownActions = actions;
    }
    // Keeps the whole sequence of show and hide requests, so repeated calls can be seen and not
    // just the final state.
    void ShowInteractableButtons(bool bShow) override { shownCalls.push_back(bShow); }
    void ResetAllContinuousButtonWorking() override {}
    bool ShowTutorialForActionMenu(Action type) override {
        tutorialHands.push_back(type);
        return false;
    }
    void TryToClearTutorialForActionMenu() override {}
    void ShowTutorialHandClick(bool) override {}
    // Stays None even after ShowTutorialForActionMenu was called; the requested types are read
    // from tutorialHands.
    Action CurrentHandActionMenu() const override { return Action::None; }

    const game::QVInteractableActionList& Actions() const { return shownActions; }

    ActionHandler onInvoke;
    game::QVInteractableActionList shownActions;
    int refreshes = 0;
    std::vector<bool> shownCalls;
    std::vector<Action> tutorialHands;
};

class WiredAim : public game::QVPfUIAim {
public:
    static void describe(engine::FieldList<WiredAim>& fields) { fields.inherit<game::QVPfUIAim>(); }
    void Wire(engine::RectTransform* pivot, engine::Image* img) {
        _pivot = engine::Ref<engine::RectTransform>(pivot);
        _imgAim = engine::Ref<engine::Image>(img);
    }
};

class WiredSimulator : public game::QVPfUIInputHandlerSimulator {
public:
    static void describe(engine::FieldList<WiredSimulator>& fields) {
        fields.inherit<game::QVPfUIInputHandlerSimulator>();
    }
    void Wire(engine::Transform* pivot, engine::OnScreenJoystick* joystick) {
        _pivot = engine::Ref<engine::Transform>(pivot);
        _joystick = engine::Ref<engine::OnScreenJoystick>(joystick);
    }
};

// A counter, machine or pick-up table of a chosen type, with its working point.
class FacilityDouble : public game::QVPfStaffOccupyFacilityBase {
public:
    static void describe(engine::FieldList<FacilityDouble>& fields) {
        fields.inherit<game::QVPfStaffOccupyFacilityBase>();
    }
    // Call it while the object is inactive, so that type and id are set when the facility wakes.
    // The working point may be null where a test does not care about the place the player stands
    // at.
    void Setup(QVType type, std::uint64_t id, engine::Transform* workingPoint) {
        _interactableType = type;
        _id = id;
        _posStaffWorking = engine::Ref<engine::Transform>(workingPoint);
    }
};

// A staff member that records when it is told to yield.
class YieldingStaff : public engine::Component, public testdoubles::NullStaff {
public:
    void YieldToPlayer() override { ++yields; }
    game::DescriptorElement::QVStaffType StaffType() const override { return type; }
    bool IsStaffHired() const override { return hired; }
    void ShowOutline(bool show) override { outline = show; }
    int yields = 0;
    bool hired = true;
    bool outline = false;
    game::DescriptorElement::QVStaffType type = game::DescriptorElement::QVStaffType::Cashier1;
};

// An interactable that offers fixed actions and counts its hover calls.
class OfferingInteractable : public inputtest::TypedInteractable {
public:
    static void describe(engine::FieldList<OfferingInteractable>& fields) {
        fields.inherit<inputtest::TypedInteractable>();
    }
    // Ignores the argument, as does the target variant below, so the offer does not depend on the
    // other object.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return whenHeld;
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return whenAimed;
    }
    // An unset optional, the default, and a set but empty map are different answers, and a test
    // can give either.
    std::optional<std::map<QVType, bool>> GetAvailableAimingTypesOnHolding() const override {
        return aimable;
    }
    // Adds a line such as "enter Shelf", so one log shows the number of hover calls as well as
    // their order.
    void OnEnterRaycastTarget() override { log.push_back("enter " + gameObject().name()); }
    void OnExitRaycastTarget() override { log.push_back("exit " + gameObject().name()); }

    std::vector<QVInteractionType> whenHeld, whenAimed;
    std::optional<std::map<QVType, bool>> aimable;
    std::vector<std::string> log;
};

// The screen of InputTest plus a player at z -10 (behind the camera), wired to a simulator, a reticle at
// the screen centre and an action-menu double. The player is active and woken, input still off.
class PlayerTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        engine::RectTransform* pivot = engine::createUiObject(engine(), "AimPivot");
        engine::RectTransform* crosshair = engine::createUiObject(engine(), "Crosshair", &pivot->transform());
        crosshair->transform().setPosition(glm::vec3(centre, 0.0f));
        aim = engine().createObject("Aim")->addComponent<WiredAim>();
        aim->Wire(pivot, crosshair->gameObject().addComponent<engine::Image>());

        engine::GameObject* hud = engine().createObject("Hud");
        // Stays inactive until the simulator is wired, its tap events are on and the menu is
        // added. The joystick sits on an object of its own, outside the HUD.
        hud->setActive(false);
        engine::RectTransform* stick = engine::createUiObject(engine(), "Joystick");
        auto* joystick = stick->gameObject().addComponent<engine::OnScreenJoystick>();
        sim = hud->addComponent<WiredSimulator>();
        sim->Wire(&hud->transform(), joystick);
        sim->SetInvokeTapEvent(true);
        menu = hud->addComponent<CountingMenu>();
        hud->setActive(true);

        engine::GameObject* body = engine().createObject("Player");
        body->setActive(false);
        body->transform().setPosition({0.0f, 0.0f, -10.0f});
        controller = body->addComponent<engine::CharacterController>();
        // With height 1.8 and centre 0.9 the capsule reaches from 0 to 1.8 above the body's
        // origin, so the player's position is the point at its feet.
        controller->setRadius(0.3f);
        controller->setHeight(1.8f);
        controller->setCenter({0.0f, 0.9f, 0.0f});
        engine::GameObject* cam = engine().createObject("PlayerCamera");
        cam->transform().setParent(&body->transform());
        camera = cam->addComponent<engine::VirtualCamera>();
        lookAt = engine().createObject("CameraLookAt");
        lookAt->transform().setParent(&body->transform());
        // Set after setParent, so it is relative to the body: with the body unrotated at z -10
        // this is (0, 1.6, -8) in the world.
        lookAt->transform().setLocalPosition({0.0f, 1.6f, 2.0f});
        engine::GameObject* eye = engine().createObject("Eye");
        eye->transform().setParent(&body->transform());
        player = body->addComponent<TestPlayer>();
        // Movement goes through the CharacterController, so these tests need no navigation mesh.
        player->SetMoveByNavMesh(false);
        player->Wire(sim, aim, menu, camera, &lookAt->transform(), &eye->transform(), &eye->transform());
        body->setActive(true);
        engine().runFrame(); // start
    }

    // A facility of a type; its working point stands at `working`, facing +z.
    FacilityDouble* Facility(const std::string& name, QVType type, std::uint64_t id = 0,
                             glm::vec3 working = glm::vec3(0.0f)) {
        // Inactive until Setup has run. The working point is a separate object without a parent,
        // so moving the facility leaves the point where it is.
        engine::GameObject* o = engine().createObject(name);
        o->setActive(false);
        engine::GameObject* point = engine().createObject(name + "Working");
        point->transform().setPosition(working);
        auto* facility = o->addComponent<FacilityDouble>();
        facility->Setup(type, id, &point->transform());
        o->setActive(true);
        return facility;
    }
    OfferingInteractable* Offering(const std::string& name, QVType type, float nearFace = 2.0f,
                                   float x = 0.0f) {
        auto* object = Box(name, nearFace, x)->gameObject().addComponent<OfferingInteractable>();
        object->SetType(type);
        return object;
    }

    WiredAim* aim = nullptr;
    WiredSimulator* sim = nullptr;
    CountingMenu* menu = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::VirtualCamera* camera = nullptr;
    engine::GameObject* lookAt = nullptr;
    TestPlayer* player = nullptr;
};

// The action types of a list, in order; "null" for a missing list.
inline std::vector<Action> TypesOf(const game::QVInteractableActionList& list) {
    // Keeps a missing and an empty list apart: the first gives a single Action::None, the second
    // no entries. A list holding Machine_Occupy with id 42 gives {Machine_Occupy}, the payload
    // being dropped.
    std::vector<Action> types;
    if (!list) return {Action::None};
    for (const auto& a : *list)
        types.push_back(a.first);
    return types;
}

} // namespace playertest
