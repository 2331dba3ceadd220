/*
 * Exercises how the play scene's main task restores a city from a save and moves the player along
 * the quest chain. The fixture starts the scene and taps away a first-run screen. Each test then
 * edits the live save or the task table, calls the task, and checks the archive and the scene.
 * Tests about reloading write their records, call quit(), call start() and look everything up
 * again, since the managers and the city are reached through singletons belonging to the running
 * game. Other tests call protected steps of the task directly through member pointers, which lets
 * them test one rule without playing up to it.
 */
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/targetindicator/QVPfUITargetIndicator.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/support/PlaySceneFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVTask = game::QVTaskType::QVTask;
using QVMenuType = game::QVInteractableType::QVMenuType;
using game::QVTutorialID;

// Reaches the task's protected members on the task the play scene built.
struct TaskAccess : game::QVTaskMyGameMain {
    using Checker = game::QVTaskMyGameMain::_QVPeriodicCheckInfo;
    // Naming the member through TaskAccess satisfies the protected access rule, while the
    // resulting pointer still has the type of the class that declares the member. It can therefore
    // be applied with ->* to the scene's own task, which is not a TaskAccess.
    static auto skip() { return &TaskAccess::_TryToSkipCompletedTask; }
    static auto check() { return &TaskAccess::_CheckPeriodicCheck; }
    static auto removeTemporary() { return &TaskAccess::_TryToRemoveTemporaryHiredStaff; }
    static auto seeker() { return &TaskAccess::_FindToJobSeekerToLoad; }
    static auto tipBoxes() { return &TaskAccess::_TryToLoadTipBox; }
    static auto indicator() { return &TaskAccess::_TryToShowCurrentTaskIndicator; }
    // This and the next two point at data members, not functions, so applying them to the task
    // yields the reference field itself, and the tests call get() on it to see whether anything is
    // shown.
    static auto screenIndicator() { return &TaskAccess::_uiTargetIndicator; }
    static auto arrow() { return &TaskAccess::_targetIndicator; }
    static auto hand() { return &TaskAccess::_handClick; }
};

// The shipped play scene after the real start-up on a fresh save.
class StoreRestoreTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        // A fatal assertion only returns from the function it stands in, so without this wrapper a
        // failed base set-up would carry on into the next line.
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(leaveFirstRunScreen());
    }

    // Call it only after quit(): it loads the scene again from the same save files. Pointers and
    // references taken from the earlier run must be fetched anew afterwards.
    void start() {
        ASSERT_NO_FATAL_FAILURE(startPlayScene());
        ASSERT_NO_FATAL_FAILURE(leaveFirstRunScreen());
    }
    void leaveFirstRunScreen() {
        // Every test works on the current city, so a start-up that left none stops here instead of
        // crashing later on a null pointer.
        ASSERT_NE(city(), nullptr);
        // The first-run task screen holds the start routine until it is tapped through.
        if (run->findFirstObjectOfType<game::QVPfUIInitialIntroductionTaskScreen>())
            tapThroughFirstRunScreens();
    }

    game::ArchiveManager& archive() { return *game::Managers::Instance()->Archive(); }
    // Looked up on each call, not kept, so that after a quit and a start it gives the city of the
    // new run.
    game::ArchiveCityDataWrapper* city() { return archive().CurrentCityData(); }
    game::ArchiveCityDataTask& tasks() { return city()->Task(); }
    int current() { return tasks().GetCurrentWorkingTaskIndex(); }
    // Returns the table row by reference: assigning to it changes what the running task reads,
    // which is how tests turn the current task into another kind. The index counts from 0 and must
    // be that of an existing row.
    game::QVStaticTaskInfoData& row(int index) {
        return game::QVStaticData::Instance()->TaskInfo->_tasks[static_cast<std::size_t>(index)];
    }
    // Adds to the count instead of setting it, so two calls with 1 leave the tutorial shown twice.
    void showTutorial(QVTutorialID::TutorialID id, int times) {
        archive().Tutorial().AddTutorialShowCountForTutorialID(id, times, true);
    }
    // Log levels count from 1 while task indexes count from 0: the task at index 0 is logged as
    // level 1, so completing it moves current() to 1 and logs a start for level 2.
    int started(int level) { return archive().LevelLog().GetLevelStartLogCount(level); }
    int completed(int level) { return archive().LevelLog().GetLevelCompleteSuccessLogCount(level); }

    // The bytes of every save file whose name holds one of the parts.
    std::map<std::string, std::string> saveFiles(const std::vector<std::string>& parts) {
        // Keyed by full path, so comparing two of these maps catches a file that was added or
        // removed as well as one whose bytes changed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves)) {
            if (!entry.is_regular_file()) continue;
            // Only the file name is matched; a folder whose name holds one of the parts does not
            // pull in its contents.
            const std::string name = entry.path().filename().string();
            for (const std::string& part : parts)
                if (name.find(part) != std::string::npos) {
                    // Binary mode keeps the bytes exact, with no line-end translation on platforms
                    // that do it.
                    std::ifstream in(entry.path(), std::ios::binary);
                    files[entry.path().string()] =
                        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
        }
        return files;
    }
};

// Covers both halves of the first load: the state it sets up, and that this state is found again
// on the second load instead of being set up twice.
TEST_F(StoreRestoreTest, AFreshSaveOpensTheFrontCounterAndPickUpTableAndStartsTheQuestChain) {
    game::ArchiveCityDataGlobal& global = city()->GlobalData();
    EXPECT_TRUE(global.Counter_IsOpened(QVType::Counter_FrontDesk1));
    EXPECT_TRUE(global.MenuServeTable_IsOpened(QVType::MenuServeTable_Front));
    auto* pfCity = dynamic_cast<game::QVPfCity*>(task->City());
    ASSERT_NE(pfCity, nullptr);
    ASSERT_NE(pfCity->GetStore(), nullptr);
    ASSERT_NE(pfCity->GetStore()->CounterFront1(), nullptr);
    EXPECT_TRUE(pfCity->GetStore()->CounterFront1()->IsOpened());
    EXPECT_EQ(current(), 0) << "the first task is not complete yet";
    EXPECT_EQ(started(1), 1) << "the current task is logged as started";
    EXPECT_EQ(started(2), 0);

    // The marks were saved: the next load reads them and logs nothing twice.
    const std::vector<std::string> parts{"_gd",        "_st_etc", "_st_machine",
                                         "_st_groupo", "_st_stf", "_st_task"};
    // Both snapshots are taken after a quit, so each also includes whatever shutting down writes.
    quit();
    const auto first = saveFiles(parts);
    // Two empty maps would compare equal, so the final comparison means something only if files
    // were found here.
    ASSERT_FALSE(first.empty());
    start();
    EXPECT_TRUE(city()->GlobalData().Counter_IsOpened(QVType::Counter_FrontDesk1));
    EXPECT_EQ(started(1), 1);
    quit();
    EXPECT_EQ(saveFiles(parts), first) << "a second load rewrites none of those parts";
}

TEST_F(StoreRestoreTest, ReportsAdvanceOnlyTheCurrentTaskAndCountProgressTowardsItsTotal) {
    // The steps below rely on the order of the shipped table; if its first rows change, the test
    // stops here and not at a puzzling count.
    ASSERT_EQ(row(0).TaskType, QVTask::Task_TutorialMove);
    ASSERT_EQ(row(1).TaskType, QVTask::Task_TutorialRotate);
    task->UserTask_ProcessComplete(QVTask::Task_PickUpContainerBox);
    EXPECT_EQ(current(), 0) << "not the current task's type";

    task->UserTask_ProcessComplete(QVTask::Task_TutorialMove);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(completed(1), 1);
    EXPECT_EQ(started(2), 1);

    // Raised while the row is current and has no progress yet: reports 1 and 2 only move the
    // cleared count to 1 and 2, and report 3 reaches the total and moves the index from 1 to 2.
    row(1).TotalCount = 3;
    for (int report = 1; report <= 2; ++report) {
        task->UserTask_ProcessComplete(QVTask::Task_TutorialRotate);
        EXPECT_EQ(current(), 1) << "report " << report;
        EXPECT_EQ(tasks().GetTaskClearedCount(1), report);
    }
    task->UserTask_ProcessComplete(QVTask::Task_TutorialRotate);
    EXPECT_EQ(current(), 2) << "the third report completes it";
    EXPECT_EQ(completed(2), 1);
    EXPECT_EQ(started(3), 1);
}

// One completion can move the index by several places. Rows 3 and 4 count as done because their
// tutorials were shown, so completing row 2 lands on row 5.
TEST_F(StoreRestoreTest, CompletingATaskSkipsTheFollowingTasksThatAreAlreadyDoneEachLoggedOnce) {
    task->UserTask_ProcessComplete(QVTask::Task_TutorialMove);
    task->UserTask_ProcessComplete(QVTask::Task_TutorialRotate);
    ASSERT_EQ(row(2).TaskType, QVTask::Task_ConstructStore);
    ASSERT_EQ(row(3).TaskType, QVTask::Task_PickUpContainerBox);
    ASSERT_EQ(row(4).TaskType, QVTask::Task_OpenContainerBox);
    ASSERT_EQ(current(), 2);
    // These counts must be in place before row 2 completes, because the following tasks are
    // examined at that moment.
    showTutorial(QVTutorialID::PickUpContainerBox, 1);
    showTutorial(QVTutorialID::OpenContainerBox, 1);

    task->UserTask_ProcessComplete(QVTask::Task_ConstructStore);
    EXPECT_EQ(current(), 5) << "the box tasks were done before";
    // Levels 3, 4 and 5 are the rows at indexes 2, 3 and 4: the one really completed and the two
    // skipped. A skipped task still gets one start and one completion in the log; level 6, now
    // current, has only its start.
    for (int level : {3, 4, 5}) {
        EXPECT_EQ(started(level), 1) << level;
        EXPECT_EQ(completed(level), 1) << level;
    }
    EXPECT_EQ(started(6), 1);
    EXPECT_EQ(completed(6), 0);
}

// The box tasks are skipped after a single showing, but this one needs two: with a count of 1 the
// step returns false and leaves the index alone, with 2 it returns true and moves one place on.
TEST_F(StoreRestoreTest, TheBakeTutorialSkipsItsTaskOnlyOnceShownTwice) {
    const int index = current();
    row(index).TaskType = QVTask::Task_BakePizza;
    showTutorial(QVTutorialID::Machine_Pizza_Bake, 1);
    EXPECT_FALSE((task->*TaskAccess::skip())());
    EXPECT_EQ(current(), index);
    showTutorial(QVTutorialID::Machine_Pizza_Bake, 1);
    EXPECT_TRUE((task->*TaskAccess::skip())());
    EXPECT_EQ(current(), index + 1);
}

TEST_F(StoreRestoreTest, ACheckoutCountsForTheTaskOnlyWithItsTargetRecipe) {
    // The order holds a drink besides the pizza, which shows that the target recipe only has to be
    // among the items, not be the whole order.
    const std::vector<QVMenuType> pizza{QVMenuType::PizzaCheese, QVMenuType::DrinkCola};
    const std::vector<QVMenuType> other{QVMenuType::DrinkCola};
    const std::vector<QVMenuType> none;
    EXPECT_TRUE(task->CanUseInCheckoutTask(&other)) << "the current task is no checkout task";

    game::QVStaticTaskInfoData& checkout = row(current());
    checkout.TaskType = QVTask::Task_CheckoutCustomer;
    EXPECT_TRUE(task->CanUseInCheckoutTask(&other)) << "a checkout task without a recipe takes any order";
    checkout.TargetRecipeType = QVMenuType::PizzaCheese;
    EXPECT_TRUE(task->CanUseInCheckoutTask(&pizza));
    EXPECT_FALSE(task->CanUseInCheckoutTask(&other));
    // An empty or null order is accepted even though the task names a recipe; only an order with
    // items that lack the recipe is turned down.
    EXPECT_TRUE(task->CanUseInCheckoutTask(&none));
    EXPECT_TRUE(task->CanUseInCheckoutTask(nullptr));
}

TEST_F(StoreRestoreTest, AnOfferComesOnlyFromDayTwoAtNoonWithAnHourLeftAndThePeriodStrictlyPast) {
    game::QVGameManagerDayAndNight& clock = *game::QVGameManager::Instance()->DayAndNight();
    // The real-time clock is read once so that the "just now" case can place its last offer 10
    // seconds before it.
    const float now = static_cast<float>(run->time().unscaledTime);
    struct Case {
        const char* name;
        int day;
        float seconds;
        float lastInvoke;
        int invokeCount;
        bool expected;
    };
    const float noon = 12.0f * 3600.0f;
    // The second case meets every condition and each of the others breaks exactly one: the day,
    // the hour (43199 s, one second before noon), the time since the last offer, or the number of
    // offers made. A failure therefore points at a single rule.
    for (const Case& c :
         {Case{"day 1", 1, noon, -100.0f, 0, false}, Case{"day 2 at noon", 2, noon, -100.0f, 0, true},
          Case{"before noon", 2, noon - 1.0f, -100.0f, 0, false},
          Case{"period just now", 2, noon, now - 10.0f, 0, false},
          Case{"already offered", 2, noon, -100.0f, 1, false}}) {
        city()->DayAndNight().SetCurrentDay(c.day, false);
        clock.ResetElapsedSecondsWith(c.seconds);
        // A new checker for each case keeps its other settings at their defaults and carries
        // nothing over from the case before.
        TaskAccess::Checker checker;
        checker.LastInvokeTime = c.lastInvoke;
        checker.InvokeCount = c.invokeCount;
        EXPECT_EQ((task->*TaskAccess::check())(&checker), c.expected) << c.name;
    }
    city()->DayAndNight().SetCurrentDay(2, false);
    // Current plus remaining seconds is the closing time whatever the clock shows, so this sets it
    // to 3599 s before closing, one second short of the hour required. If closing were at 80000 s,
    // the clock would read 76401.
    clock.ResetElapsedSecondsWith(clock.GetCurrentSeconds() + clock.RemainedSecondsToClosingTime() - 3599.0f);
    TaskAccess::Checker late;
    late.LastInvokeTime = -100.0f;
    EXPECT_FALSE((task->*TaskAccess::check())(&late)) << "less than an hour before closing";
    // A null checker simply yields no offer.
    EXPECT_FALSE((task->*TaskAccess::check())(nullptr));
}

TEST_F(StoreRestoreTest, ATemporaryHireWithUnderFiveMinutesLeftIsDroppedFromTheSave) {
    using Staff = game::DescriptorElement::QVStaffType;
    game::ArchiveCityDataStaff& staff = city()->Staff();
    staff.HireStaffTemporarily(Staff::Cashier1, true, true);
    staff.HireStaffPermanantly(Staff::StockClerk1, true);
    ASSERT_TRUE(staff.IsStaffHiredTemporarily(Staff::Cashier1));
    const float duration = staff.GetTemporarilyStaffHiredDuration(Staff::Cashier1);
    // A hire of 300 s or less would put the first clock setting below at or before the moment of
    // hiring.
    ASSERT_GT(duration, 300.0f);
    // Working time counts from the hire on the saved store clock.
    game::ArchiveCityDataDayAndNight& clock = city()->DayAndNight();
    // With the hire on the current day, the hire's seconds and the clock's seconds can be compared
    // directly, without counting days.
    ASSERT_EQ(staff.GetHiredStartDay(Staff::Cashier1), clock.GetCurrentDay());
    // Time left is the duration minus the time since this moment. Setting the clock to hiredAt +
    // duration - 300 leaves exactly 300 s, the smallest remainder that is kept; one second later
    // 299 s are left and the hire is dropped.
    const float hiredAt = staff.GetHiredStartSeconds(Staff::Cashier1);

    // 300 s left stays; 299 s left goes.
    clock.SetElapsedSeconds(hiredAt + duration - 300.0f, false);
    (task->*TaskAccess::removeTemporary())();
    EXPECT_TRUE(staff.IsStaffHiredTemporarily(Staff::Cashier1));
    clock.SetElapsedSeconds(hiredAt + duration - 299.0f, false);
    (task->*TaskAccess::removeTemporary())();
    EXPECT_FALSE(staff.IsStaffHired(Staff::Cashier1));
    EXPECT_TRUE(staff.IsStaffHiredPermanantly(Staff::StockClerk1)) << "a permanent hire stays";
}

// Units of a raw ingredient the machine's trays hold.
int RawUnitsIn(game::IQVPfMachineBase* machine, QVType type) {
    int units = 0;
    // A missing machine gives -1, which no expected count equals, so it cannot be mistaken for a
    // machine with empty trays.
    if (!machine) return -1;
    // The units are summed over all the trays returned, so the result does not depend on how the
    // restore spreads an ingredient among them.
    for (game::IQVPfPrepTrayBase* tray :
         machine->PrepTray_GetAvailableTrayToPopup(game::QVInteractableType::QVCookingStatus::Raw, type))
        units += tray->GetContainingIngredientCount();
    return units;
}

// Runs the scene three times. The first run writes the records, the second checks them and finds
// out which group member became a machine, and the third checks that a record saved for that
// member fills it.
TEST_F(StoreRestoreTest, ASavedCityIsRebuiltWithItsBoxesShelvesGroupsMachinesAndTheirContents) {
    using Raw = game::QVInteractableType::QVCookingStatus;
    // Belongs to the first run, so it is used only up to the first quit(); later code calls city()
    // again.
    game::ArchiveCityDataWrapper& save = *city();
    auto nextID = [&] { return save.ID().GetNextInteractableID(); };

    // A box of a stock type without an inventory row, on the first plate of a shelf.
    auto box = std::make_shared<game::QVArchiveTypeContainerBox>();
    box->ID = nextID();
    box->SelfType = QVType::ContainerBox_BoxFurnitureSmall;
    box->StockType = QVType::PizzaMachine_PizzaMachine;
    box->SetPosition(glm::vec3(3.0f, 0.0f, 3.0f));
    ASSERT_TRUE(save.StockContainerBox().AddNewBox(box, true));
    box->SelfType = QVType::Ingredient_Dough;
    auto shelf = std::make_shared<game::QVDataTypeInteractableInfo>();
    shelf->ItemID = nextID();
    shelf->SelfType = QVType::StorageContainerBox_Box;
    shelf->SetPosition(glm::vec3(-3.0f, 0.0f, 3.0f));
    ASSERT_TRUE(save.StockEtc().AddNewStock(shelf, true));
    ASSERT_TRUE(save.BoxShelf().AddBoxInShelf(shelf->ItemID, 0, box->ID, true));

    // A standalone pizza station with three raw dough units, and a group whose pizza station holds two.
    auto machine = std::make_shared<game::QVArchiveTypeMachineData>();
    machine->ID = nextID();
    machine->SelfType = QVType::PizzaMachine_PizzaMachine;
    machine->SetPosition(glm::vec3(5.0f, 0.0f, -3.0f));
    machine->PushIngredient(Raw::Raw, QVType::Ingredient_Dough, 3);
    ASSERT_TRUE(save.StockMachine().AddMachine(machine, true));
    auto group = std::make_shared<game::QVArchiveTypeGroupObjects>();
    group->ID = nextID();
    group->SelfType = QVType::InteractableGroup_PizzaMachine;
    group->SetPosition(glm::vec3(-5.0f, 0.0f, -3.0f));
    // Kept beyond the reload, because the group record holds only IDs and does not tell which of
    // the four will be the machine.
    std::vector<std::uint64_t> memberIDs;
    for (int i = 0; i < 4; ++i) {
        memberIDs.push_back(nextID());
        group->SetObjectIDAtIndex(i, memberIDs.back());
    }
    ASSERT_TRUE(save.StockGroupObjects().AddGroupObject(group, true));
    // The IDs above came from this counter, so it is saved together with the records that use
    // them.
    save.ID().Save();
    quit();

    start();
    game::QVGameManagerStock& stock = *game::QVGameManager::Instance()->Stock();
    // The local records are shared pointers that outlive quit(), so their IDs still serve to find
    // the restored objects.
    game::QVPfContainerBox* restoredBox = stock.FindContainerBoxFor(box->ID);
    ASSERT_NE(restoredBox, nullptr);
    EXPECT_EQ(city()->StockContainerBox().BoxOf(box->ID)->SelfType, QVType::ContainerBox_BoxFurnitureSmall)
        << "no inventory row: the small furniture box";
    auto* restoredShelf =
        dynamic_cast<game::QVPfBoxStorageContainer*>(stock._GetInteractableItemOf(shelf->ItemID));
    ASSERT_NE(restoredShelf, nullptr);
    ASSERT_NE(restoredShelf->GetStorageOf(0), nullptr);
    // Compares the objects themselves: the box on the shelf must be the very one the stock finds
    // by ID, not a second box made for the shelf.
    EXPECT_EQ(restoredShelf->GetStorageOf(0)->PeekBox(), restoredBox);

    EXPECT_EQ(RawUnitsIn(stock.Machine_Get(machine->ID), QVType::Ingredient_Dough), 3);
    ASSERT_NE(stock.GroupObject_Get(group->ID), nullptr);
    // The group's own pizza station: created once, by the group, with the contents of its record.
    std::uint64_t grouped = 0;
    // The group's machine is the member that exists in play but has no machine record of its own
    // in the save; the first match is taken, and 0 stands for none found.
    for (std::uint64_t id : memberIDs)
        if (stock.Machine_Get(id) && city()->StockMachine().MachineOf(id) == nullptr && grouped == 0)
            grouped = id;
    ASSERT_NE(grouped, 0u) << "a member of the group is a machine";
    // Taken before the extra record is added, as the count that the next load has to reproduce.
    const std::size_t machines = stock.MachineCount();
    // Uses the ID of the group's machine on purpose. The next load meets this ID twice, in the
    // group and among the machine records, and must put the two dough units into the group's
    // machine without building another.
    auto groupedRecord = std::make_shared<game::QVArchiveTypeMachineData>();
    groupedRecord->ID = grouped;
    groupedRecord->SelfType = QVType::PizzaMachine_PizzaMachine;
    groupedRecord->PushIngredient(Raw::Raw, QVType::Ingredient_Dough, 2);
    ASSERT_TRUE(city()->StockMachine().AddMachine(groupedRecord, true));
    quit();

    start();
    game::QVGameManagerStock& again = *game::QVGameManager::Instance()->Stock();
    EXPECT_EQ(again.MachineCount(), machines) << "the grouped machine is not created a second time";
    EXPECT_EQ(RawUnitsIn(again.Machine_Get(grouped), QVType::Ingredient_Dough), 2);
    // The standalone machine is checked again to show that its three units survive a second reload
    // and do not mix with the group's two.
    EXPECT_EQ(RawUnitsIn(again.Machine_Get(machine->ID), QVType::Ingredient_Dough), 3);
}

TEST_F(StoreRestoreTest, AJobSeekerIsTheFirstCandidateNeitherHiredNorInTheMapAndUnlockedByTheStoreLevel) {
    using Staff = game::DescriptorElement::QVStaffType;
    // The order of this list decides who is offered: with cashier 2 hired at level 2 the answer is
    // cashier 1, not the next one after the hired.
    const std::vector<Staff> cashiers = game::DescriptorElement::GetAllStaffTypeCashier();
    game::ArchiveCityDataGlobal& global = city()->GlobalData();
    struct Case {
        int storeLevel;
        std::vector<Staff> hired;
        std::optional<Staff> expected;
    };
    // Cashiers 1 and 2 unlock at level 2, cashier 3 at 5.
    for (const Case& c :
         {Case{1, {}, std::nullopt}, Case{2, {}, Staff::Cashier1},
          Case{2, {Staff::Cashier1}, Staff::Cashier2}, Case{2, {Staff::Cashier2}, Staff::Cashier1},
          Case{2, {Staff::Cashier1, Staff::Cashier2}, std::nullopt},
          Case{5, {Staff::Cashier1, Staff::Cashier2}, Staff::Cashier3}}) {
        // Clears all the cashiers first, so that each case starts from its own list of hires and
        // not from what the previous case left.
        for (Staff type : cashiers)
            city()->Staff().RemoveStaff(type, false);
        for (Staff type : c.hired)
            city()->Staff().HireStaffPermanantly(type, false);
        global.StoreLevel_SetCurrentLevel(c.storeLevel, false);
        auto found = (task->*TaskAccess::seeker())(city(), &cashiers);
        const std::string label =
            "level " + std::to_string(c.storeLevel) + ", " + std::to_string(c.hired.size()) + " hired";
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << label;
        if (!found) continue;
        // The result is an optional list, but when there is one it holds a single candidate even
        // if several would qualify, as at level 2 with nobody hired.
        ASSERT_EQ(found->size(), 1u) << label;
        EXPECT_EQ(found->front(), *c.expected) << label;
    }
    const std::vector<Staff> empty;
    // An empty candidate list or a null city gives no result.
    EXPECT_FALSE((task->*TaskAccess::seeker())(city(), &empty));
    EXPECT_FALSE((task->*TaskAccess::seeker())(nullptr, &cashiers));
}

TEST_F(StoreRestoreTest, TipBoxesShowOnOpenedCountersFromTheUnlockLevelWithTheSavedTip) {
    auto* store = dynamic_cast<game::QVPfCity*>(task->City())->GetStore();
    auto* front1 = dynamic_cast<game::QVPfCounterBase*>(store->CounterFront1());
    auto* front2 = dynamic_cast<game::QVPfCounterBase*>(store->CounterFront2());
    ASSERT_NE(front1, nullptr);
    ASSERT_NE(front2, nullptr);
    ASSERT_NE(front1->TipBox(), nullptr);
    ASSERT_NE(front2->TipBox(), nullptr);
    game::ArchiveCityDataGlobal& global = city()->GlobalData();
    // The last check needs a counter that is still closed; were it open, its jar would be expected
    // to show.
    ASSERT_FALSE(global.Counter_IsOpened(QVType::Counter_FrontDesk2));
    city()->TipBox().AddTip(QVType::Counter_FrontDesk1, 4.5f, false);
    // Read from the table, so the levels tested stay one below and exactly at the limit if the
    // balance changes.
    const int unlock = game::QVStaticData::Instance()->TipBox->TipBoxUnlockStoreLevel;

    global.StoreLevel_SetCurrentLevel(unlock - 1, false);
    (task->*TaskAccess::tipBoxes())();
    EXPECT_FALSE(front1->TipBox()->IsVisible()) << "below the unlock level";

    global.StoreLevel_SetCurrentLevel(unlock, false);
    (task->*TaskAccess::tipBoxes())();
    EXPECT_TRUE(front1->TipBox()->IsVisible());
    EXPECT_FLOAT_EQ(front1->TipBox()->GetCurrentTip(), 4.5f);
    EXPECT_FALSE(front2->TipBox()->IsVisible()) << "a closed counter's jar stays hidden";
}

TEST_F(StoreRestoreTest, TheBoxTaskPointsAtTheDoughBoxOnlyBeforeItsFirstStep) {
    const int index = current();
    game::QVStaticTaskInfoData& task3 = row(index);
    // Since task3 is a reference, this overwrites the current row with a copy of row 3; it does
    // not make task3 refer to row 3. The index stays the same while the task becomes the box task.
    task3 = row(3);
    ASSERT_EQ(task3.TaskType, QVTask::Task_PickUpContainerBox);
    game::QVPfContainerBox* dough =
        game::QVGameManager::Instance()->Stock()->FindContainerBoxWith(QVType::Ingredient_Dough);
    ASSERT_NE(dough, nullptr) << "the free dough box of a new city";

    (task->*TaskAccess::indicator())(index);
    auto* screen = dynamic_cast<game::QVPfUITargetIndicator*>((task->*TaskAccess::screenIndicator()).get());
    ASSERT_NE(screen, nullptr);
    // The screen indicator must follow the same point object as the box, not merely a point at the
    // same place.
    EXPECT_EQ(screen->Target(), dough->GetIndicatorPoint());
    engine::Component* arrow = (task->*TaskAccess::arrow()).get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->transform().position().y, dough->GetIndicatorPoint()->position().y + 0.3f, 1e-4f)
        << "the box arrow floats 0.3 above";

    // With progress on a task of several steps the indicator no longer leads.
    task3.TotalCount = 3;
    task->UserTask_ProcessComplete(QVTask::Task_PickUpContainerBox, QVType::Ingredient_Dough);
    ASSERT_EQ(tasks().GetTaskClearedCount(index), 1);
    (task->*TaskAccess::indicator())(index);
    // The same call that showed the indicator and the arrow must also clear both references once
    // progress has been made.
    EXPECT_EQ((task->*TaskAccess::screenIndicator()).get(), nullptr);
    EXPECT_EQ((task->*TaskAccess::arrow()).get(), nullptr);
}

TEST_F(StoreRestoreTest, APhoneTaskShowsTheOneTimePointerFirstAndTheHandOnTheButtonAfterwards) {
    const int index = current();
    game::QVStaticTaskInfoData& licence = row(index);
    // Copies the licence row over the current one, so the phone task is tested without completing
    // the tasks before it.
    licence = row(21);
    ASSERT_EQ(licence.TaskType, QVTask::Task_AcquireLicence);
    // The two calls below differ only in this count: the first finds 0, shows the pointer and
    // raises it to 1; the second finds 1, shows the hand and leaves it at 1.
    ASSERT_EQ(archive().Tutorial().GetTutorialShowCountForTutorialID(QVTutorialID::MenuButton_OrderApp), 0);

    (task->*TaskAccess::indicator())(index);
    EXPECT_EQ(archive().Tutorial().GetTutorialShowCountForTutorialID(QVTutorialID::MenuButton_OrderApp), 1);
    EXPECT_NE(run->findFirstObjectOfType<game::QVPfUITutorialMenuButton>(), nullptr);
    EXPECT_EQ((task->*TaskAccess::hand()).get(), nullptr) << "the pointer comes instead of the hand";

    (task->*TaskAccess::indicator())(index);
    EXPECT_NE((task->*TaskAccess::hand()).get(), nullptr) << "the second time the hand pulses on the button";
    EXPECT_EQ(archive().Tutorial().GetTutorialShowCountForTutorialID(QVTutorialID::MenuButton_OrderApp), 1);
}

} // namespace
