/*
 * Stands in for the city, store, player, cameras, fade, order app, energy guide and HUD, and
 * records what they are asked to do. Calls to be checked by order or frame go through note(),
 * which adds a text and the current frame to the Journal of the running engine; a test finds them
 * again by the exact text. Several handlers passed in are kept in public fields, so that a test
 * can fire them itself. registerDoubles() enters the component classes in the registry under their
 * own names.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshData.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/map/store/StoreServices.h"
#include "game/ui/orderapp/OrderAppServices.h"
#include "tests/support/NeighbourDoubles.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace storetasktest {

// What the doubles were asked, each with the frame it happened in.
struct Journal {
    std::vector<std::pair<std::int64_t, std::string>> events;

    // The frame of the first event of that name; -1 when it never happened.
    std::int64_t frameOf(const std::string& event) const {
        // The whole text has to match. Since a missing event gives -1, a check that one frame is
        // smaller than another also passes when the first event never happened, so its presence
        // needs a check of its own.
        for (const auto& [frame, name] : events)
            if (name == event) return frame;
        return -1;
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& entry : events)
            n += entry.second == event ? 1 : 0;
        return n;
    }
};

inline void note(std::string event) {
    // The journal sits in the engine's store, so the doubles need no pointer to it, but an engine
    // has to be current whenever one of them notes something.
    engine::Engine& run = engine::Engine::current();
    run.store<Journal>().events.emplace_back(run.time().frameCount, std::move(event));
}

inline std::string poseOf(const glm::vec3& p) {
    // Height is dropped and fractions are cut toward zero: (5.9, 2, -0.5) becomes "pose 5,0".
    // Positions less than a unit apart can therefore look the same.
    return "pose " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.z));
}

class FakeStore : public engine::Component, public game::IQVPfStore {
public:
    void ShowStore(bool bShow, float) override { note(bShow ? "store shown" : "store hidden"); }
    void OpenStoreService(game::DescriptorElement::QVStoreServiceType) override {}
    game::QVLightmapApplier* LightmapApplier() const override { return nullptr; }
    engine::Transform* GetRandomInitialEntrancePointForCustomer() override { return nullptr; }
    engine::Transform* GetRandomMenuWaitPointForCustomer() override { return nullptr; }
    engine::Transform* GetMenuWaitPointForCustomer(int) override { return nullptr; }
    int CustomerMenuWaitingMaxCount() const override { return 0; }
};

class FakeCity : public engine::Component, public game::IQVPfCity {
public:
    void awake() override {
        note("city");
        // One flat, unrotated box at the origin, large enough to hold both start positions below,
        // (1, 0, 1) and (5, 0, 5).
        navMesh.walkables.push_back(
            engine::NavMeshBox{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 20.0f}});
    }
    // Looked up on the city's own game object, so a FakeStore has to be attached beside the
    // FakeCity.
    game::IQVPfStore* Store() const override { return getComponent<FakeStore>(); }
    const engine::NavMeshData* NavMeshData() const override { return &navMesh; }
    void RegisterEventTrashed(TrashedHandler handler) override {
        note("trash bound");
        trashed = std::move(handler);
    }
    std::vector<engine::Component*> TrashCansForPlayer() const override { return {}; }
    // The two start poses differ in position and angle, so the events tell which one was used:
    // "pose 1,1" with "angle 90" here, "pose 5,5" with "angle 180" before the store is
    // constructed.
    glm::vec3 GetCharacterStartingPosition() const override { return {1.0f, 0.0f, 1.0f}; }
    float StartRotationAngle() const override { return 90.0f; }
    glm::vec3 GetCharacterStartingPositionBeforeConstructStore() const override { return {5.0f, 0.0f, 5.0f}; }
    float StartRotationAngleBeforeConstructStore() const override { return 180.0f; }
    void DestroySelf() override {
        note("city destroyed");
        engine().destroy(&gameObject());
    }

    engine::NavMeshData navMesh;
    TrashedHandler trashed;
};

class FakePlayer : public engine::Component, public testdoubles::NullPlayer {
public:
    void awake() override { note("player"); }
    void SetGameController(game::ControllerGame* c) override { controller = c; }
    void SetParentTask(game::QVTaskMyGameMain* t) override { task = t; }
    void SetParentHand(engine::Transform* h) override { hand = h; }
    // The player serves as its own camera, which gives callers a non-null component to hand to the
    // camera manager. The cast is needed because the method is const and the pointer it returns is
    // not.
    engine::Component* VirtualCamera() const override { return const_cast<FakePlayer*>(this); }
    void EnableInput(bool enabled) override { note(enabled ? "input on" : "input off"); }
    void EnableCharacterController(bool enable) override {
        note(enable ? "controller on" : "controller off");
    }
    void SetPosition(const glm::vec3& p) override { note(poseOf(p)); }
    void SetHorizontalRotateAngle(float angle) override {
        note("angle " + std::to_string(static_cast<int>(angle)));
    }
    void DestroySelf() override {
        note("player destroyed");
        engine().destroy(&gameObject());
    }

    game::ControllerGame* controller = nullptr;
    game::QVTaskMyGameMain* task = nullptr;
    engine::Transform* hand = nullptr;
};

class FakeCameraChanger : public engine::Component, public game::IControllerCameraChanger {
public:
    void SetActiveCameraCustom(game::IQVCMHandlerFreeLook*) override { note("custom camera"); }
};

class FakeCameraManager : public engine::Component, public game::IControllerCameraManager {
public:
    void ActivateNewCamera(engine::Component* camera, bool overrideBlend, engine::BlendStyle,
                           float) override {
        // "player camera" means that a camera was given without overriding the blend; null or an
        // override gives "camera". Whose camera it is goes unchecked.
        note(camera && !overrideBlend ? "player camera" : "camera");
    }
};

class FakeFade : public game::QVObjectPoolItemBase, public game::IQVPfUISceneFadeInOut {
public:
    static void describe(engine::FieldList<FakeFade>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>();
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void StartEffect(bool autoDestroy) override { note(autoDestroy ? "fade" : "fade kept"); }
};

class FakeOrderApp : public game::QVObjectPoolItemBase, public game::IQVPfUIOrderApp {
public:
    static void describe(engine::FieldList<FakeOrderApp>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>();
    }
    using QVObjectPoolItemBase::DestroySelf;
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void SetOnEventAppClosing(std::function<void()> handler) override { closing = std::move(handler); }
    void SetOnEventCityChanged(CityChangedHandler handler) override { cityChanged = std::move(handler); }
    void ShowDialog(std::function<void(IQVPfUIOrderApp*)> onExit) override { exit = std::move(onExit); }
    void SetActiveTabMenu(game::QVTabMenuItemType menu) override {
        // Stored with None as the second half, so that both forms of the call land in one list in
        // the order they came.
        tabs.push_back({menu, game::QVTabMenuItemType::None});
    }
    void SetActiveTabMenu(game::QVTabMenuItemType main, game::QVTabMenuItemType sub) override {
        tabs.push_back({main, sub});
    }
    // Notes the event but leaves the object alive, so a test can still read `tabs` or fire the
    // handlers afterwards. The using-declaration above keeps base overloads of the same name
    // visible, which this override would otherwise hide.
    void DestroySelf() override { note("order app destroyed"); }
    bool IsPageVisible(game::QVTabMenuItemType page) const override {
        return std::find(hidden.begin(), hidden.end(), page) == hidden.end();
    }

    // The page reports itself shown, then the player closes the app.
    void showPage(game::QVTabMenuItemType page) {
        // SetOnEventCityChanged() must have been called with a handler first, as calling an empty
        // std::function throws std::bad_function_call.
        cityChanged(page, game::DescriptorElement::QVCityChangeEventType::OrderApp_OnShowPage, {}, {}, {});
    }
    void close() {
        // The closing handler runs before the exit handler. Either may be unset, so an app that
        // was never shown as a dialog can be closed too.
        if (closing) closing();
        if (exit) exit(this);
    }

    std::function<void()> closing;
    CityChangedHandler cityChanged;
    std::function<void(IQVPfUIOrderApp*)> exit;
    std::vector<std::pair<game::QVTabMenuItemType, game::QVTabMenuItemType>> tabs;
    // Pages shown under a hidden page: they report themselves but the player cannot see them.
    std::vector<game::QVTabMenuItemType> hidden;
};

class FakeEnergyGuide : public game::QVObjectPoolItemBase, public game::IQVPfUIGuideNotEnoughEnergy {
public:
    static void describe(engine::FieldList<FakeEnergyGuide>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>();
    }
    using QVObjectPoolItemBase::DestroySelf;
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void SetReasonText(const std::string& text) override { reason = text; }
    // The dialog does not answer by itself: a test calls `exit` with true or false to play the
    // player's choice.
    void ShowDialogBox(bool, bool, std::function<void(bool)> onExit) override { exit = std::move(onExit); }
    void DestroySelf() override {}

    std::string reason;
    std::function<void(bool)> exit;
};

class FakeButton : public game::IQVPfUISimpleButton {
public:
    glm::vec3 GetCenterPosition() const override { return {10.0f, 20.0f, 0.0f}; }
    void Show(bool bShow) override { visible = bShow; }
    bool IsVisible() const override { return visible; }
    bool visible = true;
};

class FakeHud : public engine::Component,
                public game::IQVPfUIMenuPlaying,
                public game::IQVPfUIMenuPlayingStore {
public:
    void SetController(game::ControllerGame*) override {}
    void GameTip_RemoveAllTips() override {}
    void SetOnButtonLaunchOrderApp(std::function<void()> h) override { launch = std::move(h); }
    void SetOnShowGuideForNotEnoughEnergy(ReasonHandler h) override { energyGuide = std::move(h); }
    void SetOnButtonAddMoney(std::function<void()> h) override { addMoney = std::move(h); }
    void SetOnButtonAddEnergy(std::function<void()> h) override { addEnergy = std::move(h); }
    void ShowAllUI(bool bShow) override { note(bShow ? "hud shown" : "hud hidden"); }
    void GameTip_SetCurrentTip(game::QVGameTipType::QVTipType type) override {
        // The tip is written as its enum number, so value 3 gives "tip 3". Removing tips is not
        // journalled, so the events show that a tip was set, not that it is still up.
        note("tip " + std::to_string(static_cast<int>(type)));
    }
    void GameTip_RemoveTip(game::QVGameTipType::QVTipType) override {}
    void Cleanup() override {}
    game::IQVPfUISimpleButton* PhoneForOrderButton() const override { return &phone; }
    game::IQVPfUINextTask* NextTask() const override { return nullptr; }
    game::IQVPfUIDayAndTime* DayAndTime() const override { return nullptr; }
    game::IQVPfUIPendingCustomerOrder* PendingCustomerOrder() const override { return nullptr; }
    game::IQVPfUIMoney* Money() const override { return nullptr; }
    game::IQVPfUIMoney* Energy() const override { return nullptr; }
    game::IQVPfUICurrentOrder* CurrentOrder() const override { return nullptr; }

    std::function<void()> launch, addMoney, addEnergy;
    ReasonHandler energyGuide;
    // Mutable because the const getter hands out a non-const pointer to it. That pointer lasts as
    // long as the HUD does.
    mutable FakeButton phone;
};

// FakeButton is left out, since it is not a component but a member of FakeHud. A new component
// double needs its own entry here to be known by name.
inline void registerDoubles(engine::ComponentRegistry& registry) {
    registry.add<FakeCity>("FakeCity");
    registry.add<FakeStore>("FakeStore");
    registry.add<FakePlayer>("FakePlayer");
    registry.add<FakeCameraChanger>("FakeCameraChanger");
    registry.add<FakeCameraManager>("FakeCameraManager");
    registry.add<FakeFade>("FakeFade");
    registry.add<FakeOrderApp>("FakeOrderApp");
    registry.add<FakeEnergyGuide>("FakeEnergyGuide");
    registry.add<FakeHud>("FakeHud");
}

} // namespace storetasktest
