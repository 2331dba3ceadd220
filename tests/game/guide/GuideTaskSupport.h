/*
 * Gives the guide and store tests a running play scene with shortcuts to its task, city data,
 * registries, store and player. The access structs derive from game classes just to name their
 * members, and the member pointers they form are applied to the live objects. The fixture's
 * accessors look their object up again on each call, so they follow a scene that is started anew.
 * Boxes enter through the task's order handler and staff doubles through the staff registry, so
 * the task meets them as registered objects.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/managers/Managers.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/guide/QVPfGuideLineToTarget.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "tests/support/PlaySceneFixture.h"

#include <any>
#include <vector>

namespace guidetest {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVStaffType = game::DescriptorElement::QVStaffType;
using QVEvent = game::DescriptorElement::QVCityChangeEventType;

// Reaches the members under test on the task the play scene built.
struct TaskAccess : game::QVTaskMyGameMain {
    // Naming the member through the derived struct satisfies protected access, while the pointer's
    // type still belongs to the class that declares it. That is why it can be applied to a plain
    // task object.
    static void refreshSections(game::QVTaskMyGameMain& t) { (t.*&TaskAccess::_RefreshStoreSections)(); }
    // std::any keeps the exact type it was given, so a literal 1 travels as an int and an enum as
    // that enum. A caller must pass the very type the handler casts to.
    static void cityChanged(game::QVTaskMyGameMain& t, QVEvent type, std::any p1 = {}, std::any p2 = {}) {
        (t.*&TaskAccess::_OnCityChangedByOrderApp)(game::QVTabMenuItemType::None, type, p1, p2, std::any());
    }
    static void showPath(game::QVTaskMyGameMain& t, int index) {
        (t.*&TaskAccess::_TryToShowCurrentTaskPathToDestination)(index);
    }
    // Null covers both no line at all and a held object of another type.
    static game::QVPfGuideLineToTarget* line(game::QVTaskMyGameMain& t) {
        return dynamic_cast<game::QVPfGuideLineToTarget*>((t.*&TaskAccess::_guidePathToDestination).get());
    }
    static void order(game::QVTaskMyGameMain& t, const game::QVDataTypeOrderInfo& info) {
        (t.*&TaskAccess::_OnHandleOrder)(info, 1);
    }
};

// Puts a box in the player's hands (or empties them) the way its pick-up leaves it.
struct PlayerAccess : game::QVPfCharacterPlayer {
    // Changes the held reference and nothing else. The task is not told, so a test sends the
    // notice or asks for the path itself afterwards.
    static void hold(game::QVPfCharacterPlayer& p, game::QVPfInteractableObjectBase* object) {
        (p.*&PlayerAccess::_currentHoldingInteractable) =
            engine::Ref<game::QVPfInteractableObjectBase>(object);
    }
};

// A staff member the registry holds: it counts its work starts and keeps its statuses.
class StaffDouble : public engine::Component, public game::IQVPfNPCStaffBase {
public:
    QVStaffType type = QVStaffType::None;
    game::QVHiringStatus hiring = game::QVHiringStatus::None;
    game::QVStaffStatus status = game::QVStaffStatus::None;
    // Counts calls rather than holding a state, so a test can tell one start from two.
    int starts = 0;
    int stops = 0;

    QVStaffType StaffType() const override { return type; }
    void SetAgentAvoidancePriority(int) override {}
    void SetPosition(const glm::vec3&) override {}
    void SetPointInfo(engine::Transform*, const std::vector<engine::Transform*>&) override {}
    void SetActionSpeed(float) override {}
    void SetParentTask(game::QVTaskMyGameMain*) override {}
    // HiredTerminated gives false despite its name, and so does JobSeeking.
    bool IsStaffHired() const override {
        return hiring == game::QVHiringStatus::HiredPermanantly ||
               hiring == game::QVHiringStatus::HiredTemporary;
    }
    void StartWork() override { ++starts; }
    void StopWork() override { ++stops; }
    void YieldToPlayer() override {}
    void DestroySelf(float, float) override {}
    void SetStaffStatus(game::QVStaffStatus s) override { status = s; }
    game::QVHiringStatus HiringStatus() const override { return hiring; }
    void SetHiringStatus(game::QVHiringStatus s) override { hiring = s; }
};

// The shipped play scene after the real start-up, with its gameplay task, city and store.
class ShippedStoreTest : public testsupport::PlaySceneFixture {
protected:
    // A fatal assertion leaves just the function it stands in, so the base set-up is wrapped to
    // stop this one too. The null checks let the tests use the city data and store directly.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        ASSERT_NE(cityData(), nullptr);
        ASSERT_NE(store(), nullptr);
    }

    game::ArchiveManager& archive() { return *game::Managers::Instance()->Archive(); }
    game::ArchiveCityDataWrapper* cityData() { return archive().CurrentCityData(); }
    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }
    game::QVGameManagerStaff& staffRegistry() { return *game::QVGameManager::Instance()->Staff(); }
    game::QVPfStore* store() {
        auto* city = dynamic_cast<game::QVPfCity*>(task->City());
        return city ? city->GetStore() : nullptr;
    }
    game::QVPfCharacterPlayer* player() {
        return dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
    }
    const game::QVStaticData& tables() { return *game::QVStaticData::Instance(); }

    // A delivered box of the item, created and registered as the stock arrival does.
    game::QVPfContainerBox* deliverBox(QVType item) {
        const std::size_t before = stock().ContainerBoxCount();
        game::QVDataTypeOrderInfo info;
        info.OrderID = 77;
        info.OrderItems = {item};
        TaskAccess::order(*task, info);
        // One ordered item must add exactly one box. Any other change gives null, which the
        // callers assert on.
        if (stock().ContainerBoxCount() != before + 1) return nullptr;
        game::QVPfContainerBox* newest = nullptr;
        // There is no early exit: ids of other objects yield null and are passed over, and the
        // last box found wins. This relies on the registry listing ids in the order of
        // registration.
        for (std::uint64_t id : stock().InteractableIDs())
            if (auto* box = stock().FindContainerBoxFor(id)) newest = box;
        return newest;
    }

    StaffDouble* addStaff(QVStaffType type, game::QVHiringStatus hiring) {
        engine::GameObject* object = run->createObject("Staff");
        auto* staff = object->addComponent<StaffDouble>();
        staff->type = type;
        staff->hiring = hiring;
        // EXPECT is needed here, because ASSERT does not compile in a function that returns a
        // value.
        EXPECT_TRUE(staffRegistry().AddStaff(staff));
        // Drops any start that the registration itself caused, so a test counts its own action
        // alone.
        staff->starts = 0;
        return staff;
    }

    // Moves the city's quest chain on to a task index.
    void advanceTaskTo(int index) {
        // The index is read again on each pass because completing a task moves it on. A chain
        // already at or past the index stays as it is; this cannot go back.
        while (cityData()->Task().GetCurrentWorkingTaskIndex() < index)
            cityData()->Task().SetCurrentTaskComplete(true);
    }
};

} // namespace guidetest
