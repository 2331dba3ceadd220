/*
 * Checks how the gameplay task turns servings into store experience, levels and rewards, and how
 * city events and staff requests change the store. The tests prepare saved state, raise an event
 * or call the task, then read the outcome from the archive, the registries and the live objects,
 * which have to agree. The saved section level is written before the refresh or event that acts on
 * it. The start-up test goes further and runs the play scene a second time, so that the save alone
 * has to bring the opened section back.
 */
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "game/archive/ArchiveStatus.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "tests/game/guide/GuideTaskSupport.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace guidetest;

class StoreExperienceTest : public ShippedStoreTest {
protected:
    game::ArchiveCityDataGlobal& global() { return cityData()->GlobalData(); }
    int level() { return global().StoreLevel_GetCurrentLevel(); }
    float exp() { return global().StoreLevel_GetCurrentExp(); }
    // Serves one order per call, so the level is checked after each. A single call with a larger
    // count takes the path where several levels may pass at once.
    void serve(int times) {
        for (int i = 0; i < times; ++i)
            task->AddStoreExpByServing(1);
    }
    // A dialog that exists but is inactive counts as closed.
    game::QVPfUICafeLevelUpgraded* openDialog() {
        auto* dialog = run->findFirstObjectOfType<game::QVPfUICafeLevelUpgraded>();
        return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
    }
};

// An order is worth 100. Level 2 costs 600, which is six orders, and level 3 costs another 700,
// which is seven more, so it comes with the thirteenth.
TEST_F(StoreExperienceTest, TheSixthOrderReachesLevelTwoAndTheThirteenthLevelThree) {
    ASSERT_EQ(level(), 1);
    ASSERT_FLOAT_EQ(exp(), 0.0f);
    // The holdings are noted first and the rewards checked as differences, so the test does not
    // depend on what the save starts with.
    const int energy = archive().Items().GetEnergy();
    const float money = archive().Items().GetMoney();

    serve(5);
    EXPECT_EQ(level(), 1);
    EXPECT_FLOAT_EQ(exp(), 500.0f);
    EXPECT_EQ(openDialog(), nullptr);

    serve(1);
    EXPECT_EQ(level(), 2);
    // 500 + 100 meets the 600 exactly: reaching the threshold is enough, and the whole amount is
    // used up.
    EXPECT_FLOAT_EQ(exp(), 0.0f) << "nothing left over";
    EXPECT_EQ(archive().Items().GetEnergy(), energy + 1);
    EXPECT_FLOAT_EQ(archive().Items().GetMoney(), money + 10.0f);
    EXPECT_NE(openDialog(), nullptr) << "the shipped level-up dialog opens";

    serve(6);
    // Six more orders make 600 of the 700 needed, one short of the next level.
    EXPECT_EQ(level(), 2);
    serve(1);
    EXPECT_EQ(level(), 3);
    EXPECT_FLOAT_EQ(exp(), 0.0f);

    // The level is saved: a fresh load of the city part reads it back.
    game::ArchiveCityDataGlobal reread;
    ASSERT_TRUE(reread.Load(global().GetFilePath()));
    EXPECT_EQ(reread.StoreLevel_GetCurrentLevel(), 3);
}

TEST_F(StoreExperienceTest, TwoLevelsInOneCallGiveOnlyTheLastLevelsReward) {
    global().StoreLevel_SetCurrentLevel(2, true);
    // Starting from zero makes the sum come out even: 15 orders give 1500, which is 700 + 800.
    global().StoreLevel_SetCurrentExp(0.0f, true);
    const int energy = archive().Items().GetEnergy();
    const float money = archive().Items().GetMoney();

    task->AddStoreExpByServing(15); // 700 to level 3, 800 to level 4
    EXPECT_EQ(level(), 4);
    EXPECT_FLOAT_EQ(exp(), 0.0f);
    // Level 4 alone gives 1 energy and 20 money. Adding level 3's reward as well would make it 2
    // and 35.
    EXPECT_EQ(archive().Items().GetEnergy(), energy + 1);
    EXPECT_FLOAT_EQ(archive().Items().GetMoney(), money + 20.0f) << "level 4's reward, not 3's and 4's";
}

TEST_F(StoreExperienceTest, LevelRewardsFollowTheStoreOptions) {
    struct Case {
        int level;
        int energy;
        float money;
    };
    // Energy 1 + 0.2 x (L - 2) truncated: level 7 gives 2, which a float sum would make 1.
    for (const Case c : {Case{0, 0, 0.0f}, Case{1, 0, 0.0f}, Case{2, 1, 10.0f}, Case{6, 1, 30.0f},
                         Case{7, 2, 35.0f}, Case{12, 3, 60.0f}}) {
        // No reward is negative, so these start values show that both outputs are written even
        // when the result is zero.
        int energy = -1;
        float money = -1.0f;
        game::QVTaskMyGameMain::_CalculateRewardByStoreLevelUpgrade(c.level, energy, money);
        EXPECT_EQ(energy, c.energy) << "level " << c.level;
        EXPECT_FLOAT_EQ(money, c.money) << "level " << c.level;
    }
}

TEST_F(StoreExperienceTest, ClosingTheLevelUpDialogBroadcastsTheNewHoldingsAndTheRewards) {
    std::vector<std::pair<std::string, float>> heard;
    // The flag has to match the payload type of the event, as listeners are added per type.
    // Integers are stored as floats so that all four events share one list and their order can be
    // compared.
    auto listen = [&](const char* name, bool isInt) {
        if (isInt)
            game::Messenger::AddListener<int>(name, task,
                                              [&heard, name](int v) { heard.emplace_back(name, v); });
        else
            game::Messenger::AddListener<float>(name, task,
                                                [&heard, name](float v) { heard.emplace_back(name, v); });
    };
    listen(game::GameEvent::EVENT_ENERGY_CHANGED, true);
    listen(game::GameEvent::EVENT_MONEY_CHANGED, false);
    listen(game::GameEvent::EVENT_ENERGY_EARNING_EFFECT, true);
    listen(game::GameEvent::EVENT_MONEY_EARNING_EFFECT, false);

    serve(6);
    game::QVPfUICafeLevelUpgraded* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The level and the reward are already booked at this point; just the announcement waits for
    // the dialog.
    EXPECT_TRUE(heard.empty()) << "nothing is told before the dialog closes";
    dialog->_OnButtonOK(nullptr);
    // Gives the closing dialog time to finish, as the broadcasts need not come within the button
    // call itself.
    run->runFrames(60);

    const float energy = static_cast<float>(archive().Items().GetEnergy());
    const float money = archive().Items().GetMoney();
    // Comparing whole lists checks order, values and number together: the new totals come first,
    // then the gains of 1 and 10 for level 2. The totals are read after the reward, so they
    // include it.
    const std::vector<std::pair<std::string, float>> expected = {
        {game::GameEvent::EVENT_ENERGY_CHANGED, energy},
        {game::GameEvent::EVENT_MONEY_CHANGED, money},
        {game::GameEvent::EVENT_ENERGY_EARNING_EFFECT, 1.0f},
        {game::GameEvent::EVENT_MONEY_EARNING_EFFECT, 10.0f}};
    EXPECT_EQ(heard, expected);
}

// The count goes from -2 to -1 to 0, and neither of those two servings earns experience. The third
// finds 0, leaves it there and earns the usual 100.
TEST_F(StoreExperienceTest, ANegativeCheckoutCountIsPaidBackBeforeExperienceCounts) {
    archive().Status().TotalCheckoutCount = -2;
    task->AddStoreExpByServing(1);
    EXPECT_EQ(archive().Status().TotalCheckoutCount, -1);
    EXPECT_FLOAT_EQ(exp(), 0.0f);
    task->AddStoreExpByServing(1);
    task->AddStoreExpByServing(1);
    EXPECT_EQ(archive().Status().TotalCheckoutCount, 0);
    EXPECT_FLOAT_EQ(exp(), 100.0f) << "a count of 0 is left alone";
}

// ---- sections and events -----------------------------------------------------------------------------

class StoreSectionTest : public StoreExperienceTest {
protected:
    // The store hands out an interface, and the tests need members of the concrete counter, hence
    // the cast. A counter of another type gives null.
    game::QVPfCounterBase* frontDesk2() {
        return dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront2());
    }
    // Works on a copy, so the store's own list is not extended. The order matters, because the
    // result is compared element by element: the areas of the whole store first, then those of the
    // current section.
    std::vector<game::QVPfFurnitureInstallableArea*> expectedAreas() {
        std::vector<game::QVPfFurnitureInstallableArea*> areas =
            store()->GetAllFurnitureInstallableAreaInStore();
        for (auto* area : store()->GetCurrentStoreSectionInstallableArea())
            areas.push_back(area);
        return areas;
    }
    // Reads the last lightmap of the list. An empty string stands for no lightmaps, or a last one
    // without a colour texture, and then a comparison with a name fails instead of dereferencing
    // null.
    std::string lastLightMap() {
        const auto& maps = engine::RenderSettings::of(*run).lightmaps();
        return maps.empty() || !maps.back().lightmapColor ? std::string() : maps.back().lightmapColor->name();
    }
};

TEST_F(StoreSectionTest, ARefreshAtSectionZeroOpensNoCounterAndAppliesPresetZero) {
    ASSERT_EQ(cityData()->Util_GetCurrentStoreSectionLevel(), 0);
    // Start-up has already refreshed once, so this also shows that a repeated refresh neither
    // doubles the install areas nor opens anything.
    TaskAccess::refreshSections(*task);
    EXPECT_EQ(store()->CurrentSectionIndex(), 0);
    EXPECT_FALSE(global().Counter_IsOpened(QVType::Counter_FrontDesk2));
    // The restore registers the second front counter with the registry; it stays closed.
    game::IQVPfCounterBase* front2 = stock().Counter_Get(QVType::Counter_FrontDesk2);
    EXPECT_TRUE(front2 == nullptr || !front2->IsOpened());
    EXPECT_EQ(lastLightMap(), "Store_S0_Color");
    EXPECT_EQ(stock().InstallAreas(), expectedAreas());
}

TEST_F(StoreSectionTest, OpeningSectionOneOpensItsCounterBooksThePriceAndKeepsOnlyTheStoresAreas) {
    ASSERT_NE(frontDesk2(), nullptr);
    // The counter brought its beverage areas along when it registered.
    stock().Counter_Register(frontDesk2());
    // The level is saved before the event is raised, so the handler finds section 1 in the city
    // data when it brings the store up to date.
    ASSERT_TRUE(global().SetCurrentStoreSectionLevel(1, true));

    TaskAccess::cityChanged(*task, QVEvent::Store_SectionOpened, 1);
    EXPECT_EQ(store()->CurrentSectionIndex(), 1);
    // The opening has to show in two places, the saved flag and the live counter; one without the
    // other would differ after the next load.
    EXPECT_TRUE(global().Counter_IsOpened(QVType::Counter_FrontDesk2));
    EXPECT_TRUE(frontDesk2()->IsOpened());
    EXPECT_EQ(frontDesk2()->ParentTask(), task);
    EXPECT_EQ(stock().Counter_Get(QVType::Counter_FrontDesk2), frontDesk2());
    EXPECT_FALSE(frontDesk2()->TipBox() && frontDesk2()->TipBox()->IsVisible()) << "below the tip-box level";
    EXPECT_EQ(lastLightMap(), "Store_S1_Color");
    // Only those counter areas stay that the store lists among its own.
    EXPECT_EQ(stock().InstallAreas(), expectedAreas());
}

TEST_F(StoreSectionTest, FromTheTipBoxLevelTheSectionCountersJarShowsItsSavedTip) {
    ASSERT_NE(frontDesk2(), nullptr);
    ASSERT_NE(frontDesk2()->TipBox(), nullptr);
    global().StoreLevel_SetCurrentLevel(3, true);
    // The tip is saved while the counter is still closed, so the amount in the jar must have been
    // read from the save at opening.
    cityData()->TipBox().AddTip(QVType::Counter_FrontDesk2, 4.5f, true);
    ASSERT_TRUE(global().SetCurrentStoreSectionLevel(1, true));
    TaskAccess::refreshSections(*task);
    EXPECT_TRUE(frontDesk2()->TipBox()->IsVisible());
    EXPECT_FLOAT_EQ(frontDesk2()->TipBox()->CurrentTip(), 4.5f);
}

TEST_F(StoreSectionTest, TheGrowthPackOpensFrontDeskTwoAndTheStaffPackDoesNot) {
    stock().Counter_Register(frontDesk2());
    // The pack that must not open the counter goes first. After the growth pack the counter would
    // be open already and the check would prove nothing.
    TaskAccess::cityChanged(*task, QVEvent::ExpansionPack_Unlocked,
                            game::DescriptorElement::QVOrderAppServiceType::StaffPack);
    EXPECT_FALSE(global().Counter_IsOpened(QVType::Counter_FrontDesk2));
    TaskAccess::cityChanged(*task, QVEvent::ExpansionPack_Unlocked,
                            game::DescriptorElement::QVOrderAppServiceType::StoreGrowthPack);
    EXPECT_TRUE(global().Counter_IsOpened(QVType::Counter_FrontDesk2));
    EXPECT_TRUE(frontDesk2()->IsOpened());
}

TEST_F(StoreSectionTest, EveryBoughtBoxIsOneExpenseEntry) {
    const float before = cityData()->DailyReport().GetTotalExpense();
    const float boxPrice = game::QVStaticData::Instance()
                               ->InventoryItemInfo()
                               ->InventoryInfoItemOf(QVType::Ingredient_Cheese)
                               ->BoxPrice();
    // Each event stands for one box. Five boxes must give five entries and five times the price,
    // not one merged entry.
    for (int i = 0; i < 5; ++i)
        TaskAccess::cityChanged(*task, QVEvent::Store_InventoryOrdered, QVType::Ingredient_Cheese);
    // The total is built from repeated float additions, so it is compared with a small tolerance.
    EXPECT_NEAR(cityData()->DailyReport().GetTotalExpense() - before, 5.0f * boxPrice, 1e-3f);

    EXPECT_EQ(cityData()->DailyReport().GetExpenseInventory().size(), 5u);
}

TEST_F(StoreSectionTest, SalesAreBookedAtTheCitysPrice) {
    const float income = cityData()->DailyReport().GetTotalIncome();
    task->DailyReport_AddIncomeForSales(QVMenuType::PizzaCheese, true);
    // Income is checked as a difference, while the customer counts below are absolute and so need
    // a daily report that starts at zero.
    EXPECT_FLOAT_EQ(cityData()->DailyReport().GetTotalIncome() - income,
                    cityData()->MenuPrice().GetPriceOf(QVMenuType::PizzaCheese));
    task->DailyReport_AddCustomerCount(true);
    task->DailyReport_AddCustomerCarCount(true);
    EXPECT_EQ(cityData()->DailyReport().GetCustomerCount(), 1);
    EXPECT_EQ(cityData()->DailyReport().GetCustomerCarCount(), 1);
}

TEST_F(StoreSectionTest, BoxesTheAppClearedLeaveTheFloorAtOnce) {
    game::QVPfContainerBox* first = deliverBox(QVType::Ingredient_Cheese);
    game::QVPfContainerBox* second = deliverBox(QVType::Ingredient_Cheese);
    ASSERT_TRUE(first && second);
    const std::size_t before = stock().ContainerBoxCount();
    // The id is taken while the box still exists, because the pointer must not be used once the
    // box has been removed.
    const std::uint64_t firstId = first->ID();
    // The payload is a vector of ids even for a single box, and its element type has to match
    // exactly for the std::any cast.
    TaskAccess::cityChanged(*task, QVEvent::Archive_ContainerBoxRemoved, std::vector<std::uint64_t>{firstId});
    EXPECT_EQ(stock().ContainerBoxCount(), before - 1);
    EXPECT_EQ(stock().FindContainerBoxFor(firstId), nullptr);
    // The second box holds the same item, so its survival shows that boxes are removed by id and
    // not by type.
    EXPECT_EQ(stock().FindContainerBoxFor(second->ID()), second);
}

TEST_F(StoreSectionTest, TheDayEndReloadDropsThePlayerAndLoadsThePlaySceneAgain) {
    task->NotifyReloadScene();
    // The old task lets go of its player within the call, before the new scene has loaded.
    EXPECT_EQ(task->MainCharacter(), nullptr);
    run->runFor(3.0);
    EXPECT_EQ(run->scenes().activeSceneName(), "scene_play");
    // The fixture's task pointer belongs to the scene that was left, so the new task has to be
    // searched for.
    auto* reloaded = run->findFirstObjectOfType<game::QVTaskMyGameMain>();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->MainCharacter(), nullptr) << "the new day's task makes its own player";
}

TEST_F(StoreSectionTest, APriceSetInTheAppCountsOnlyForThePriceTask) {
    const int priceTask =
        tables().TaskInfo->FindFirstTask(game::QVTaskType::QVTask::Task_SetPriceOfMenuInApp);
    ASSERT_GT(priceTask, 0);
    // Stops one task short, so the price change arrives while another task is being worked on and
    // must not count ahead.
    advanceTaskTo(priceTask - 1);
    TaskAccess::cityChanged(*task, QVEvent::Store_RecipePriceChanged, QVMenuType::PizzaCheese);
    EXPECT_EQ(cityData()->Task().GetTaskClearedCount(priceTask), 0);

    // Completes just the one task in between. The same event now meets the price task and clears
    // it.
    advanceTaskTo(priceTask);
    TaskAccess::cityChanged(*task, QVEvent::Store_RecipePriceChanged, QVMenuType::PizzaCheese);
    EXPECT_TRUE(cityData()->Task().IsTaskCleared(priceTask));
}

// ---- staff -------------------------------------------------------------------------------------------

TEST_F(StoreSectionTest, AHireWhoseCharacterCannotBeMadeChangesNothingAndAJobSeekerStartsWork) {
    const int hireTask =
        tables().TaskInfo->FindFirstTask(game::QVTaskType::QVTask::Task_HireStaffPermanantly);
    ASSERT_GT(hireTask, 0);
    advanceTaskTo(hireTask);
    // No template stands for no staff type, so the registry cannot make the character.
    task->NotifyStaffHiredPermanantly(QVStaffType::None);
    // A failed hire leaves no registry entry behind, and the hire task, though current, gets no
    // count from it.
    EXPECT_EQ(staffRegistry().FindStaff(QVStaffType::None), nullptr);
    EXPECT_EQ(cityData()->Task().GetTaskClearedCount(hireTask), 0) << "no quest action";

    // The shipped hire task asks for the first chef.
    StaffDouble* chef = addStaff(QVStaffType::Chef1, game::QVHiringStatus::JobSeeking);
    // The double is registered already, so no character has to be made and the hire goes on to
    // start its work.
    task->NotifyStaffHiredPermanantly(QVStaffType::Chef1);
    EXPECT_EQ(chef->starts, 1);
    EXPECT_EQ(chef->hiring, game::QVHiringStatus::HiredPermanantly);
    EXPECT_TRUE(cityData()->Task().IsTaskCleared(hireTask));
}

TEST_F(StoreSectionTest, ATerminatedStockClerkIsNotRestartedButATerminatedCashierIs) {
    StaffDouble* clerk = addStaff(QVStaffType::StockClerk1, game::QVHiringStatus::HiredTerminated);
    StaffDouble* cashier = addStaff(QVStaffType::Cashier1, game::QVHiringStatus::HiredTerminated);

    task->NotifyStaffHiredPermanantly(QVStaffType::StockClerk1);
    // The clerk's hiring status still changes below, so the request was handled and just the
    // restart was left out.
    EXPECT_EQ(clerk->starts, 0);
    EXPECT_EQ(clerk->hiring, game::QVHiringStatus::HiredPermanantly);
    task->NotifyStaffHiredPermanantly(QVStaffType::Cashier1);
    EXPECT_EQ(cashier->starts, 1);
    // The cashier is sent to the ready point as part of the restart, so the status changes
    // together with the count of starts.
    EXPECT_EQ(cashier->status, game::QVStaffStatus::Common_MoveToReadyPoint);
    EXPECT_EQ(cashier->hiring, game::QVHiringStatus::HiredPermanantly);
    // A temporary hire of one already working changes its status only, and books nothing.
    task->NotifyStaffHiredTemporarily(QVStaffType::Cashier1);
    // Still the one start from the permanent hire; a second would mean the working cashier had
    // been restarted.
    EXPECT_EQ(cashier->starts, 1);
    EXPECT_EQ(cashier->hiring, game::QVHiringStatus::HiredTemporary);
}

TEST_F(StoreSectionTest, ACashierMovesOnlyToAnOpenedCounter) {
    StaffDouble* cashier = addStaff(QVStaffType::Cashier1, game::QVHiringStatus::HiredPermanantly);
    game::ArchiveCityDataStaff& record = cityData()->Staff();
    // Opens the counter in the saved city data, without touching the live counter. The assignment
    // goes by this record.
    global().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
    record.Cashier_SetWorkingCounter(QVStaffType::Cashier1, QVType::Counter_FrontDesk1, true);

    EXPECT_TRUE(task->ProcessAssignCashierWorkstation(QVStaffType::Cashier1, QVType::Counter_FrontDesk1));
    EXPECT_EQ(cashier->stops, 0) << "already there: nothing restarts";
    // Refused because the second counter is not opened yet. The next call is refused for another
    // reason: its counter is open, but a stock clerk is no cashier.
    EXPECT_FALSE(task->ProcessAssignCashierWorkstation(QVStaffType::Cashier1, QVType::Counter_FrontDesk2));
    EXPECT_FALSE(task->ProcessAssignCashierWorkstation(QVStaffType::StockClerk1, QVType::Counter_FrontDesk1));
    // Neither refusal may change the saved workstation.
    EXPECT_EQ(record.Cashier_GetWorkingCounter(QVStaffType::Cashier1), QVType::Counter_FrontDesk1);

    global().Counter_SetOpened(QVType::Counter_FrontDesk2, true);
    EXPECT_TRUE(task->ProcessAssignCashierWorkstation(QVStaffType::Cashier1, QVType::Counter_FrontDesk2));
    EXPECT_EQ(record.Cashier_GetWorkingCounter(QVStaffType::Cashier1), QVType::Counter_FrontDesk2);
    // A real move is one stop and one start, in contrast to the assignment to the same counter
    // above, which caused neither.
    EXPECT_EQ(cashier->stops, 1);
    EXPECT_EQ(cashier->starts, 1);
}

TEST_F(StoreSectionTest, ACashierTakingAnotherCashiersCounterSendsThatOneToAFreeOpenedCounter) {
    StaffDouble* first = addStaff(QVStaffType::Cashier1, game::QVHiringStatus::HiredPermanantly);
    StaffDouble* second = addStaff(QVStaffType::Cashier2, game::QVHiringStatus::HiredPermanantly);
    game::ArchiveCityDataStaff& record = cityData()->Staff();
    global().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
    global().Counter_SetOpened(QVType::Counter_FrontDesk2, true);
    record.Cashier_SetWorkingCounter(QVStaffType::Cashier1, QVType::Counter_FrontDesk1, true);
    record.Cashier_SetWorkingCounter(QVStaffType::Cashier2, QVType::Counter_FrontDesk2, true);

    // Cashier1 leaves desk 1 for desk 2, where Cashier2 works. Desk 1 is opened and has just
    // become free, so Cashier2 goes there and the two end up swapped.
    EXPECT_TRUE(task->ProcessAssignCashierWorkstation(QVStaffType::Cashier1, QVType::Counter_FrontDesk2));
    EXPECT_EQ(record.Cashier_GetWorkingCounter(QVStaffType::Cashier1), QVType::Counter_FrontDesk2);
    EXPECT_EQ(record.Cashier_GetWorkingCounter(QVStaffType::Cashier2), QVType::Counter_FrontDesk1);
    EXPECT_EQ(first->stops, 1);
    // The displaced cashier was not named in the request, yet it too has to be stopped and started
    // again to take up its new counter.
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(second->starts, 1);

    // Saved once, as a whole: a fresh read of the staff part holds both moves.
    game::ArchiveCityDataStaff reread;
    ASSERT_TRUE(reread.Load(record.GetFilePath()));
    EXPECT_EQ(reread.Cashier_GetWorkingCounter(QVStaffType::Cashier2), QVType::Counter_FrontDesk1);
}

// The play scene's own start-up refreshes the sections from the save, on the shipped store.
class SectionStartUpTest : public StoreSectionTest {};

TEST_F(SectionStartUpTest, TheStartUpRefreshesTheSectionsTheSaveHolds) {
    // No refresh is called here; what these lines see was set up by the start of the scene.
    EXPECT_EQ(store()->CurrentSectionIndex(), 0);
    EXPECT_EQ(stock().InstallAreas(), expectedAreas());
    EXPECT_EQ(lastLightMap(), "Store_S0_Color");
    EXPECT_FALSE(global().Counter_IsOpened(QVType::Counter_FrontDesk2));

    // The next day's load of a store that opened section 1.
    ASSERT_TRUE(global().SetCurrentStoreSectionLevel(1, true));
    // The section is saved before the scene is shut down, and no section event is raised, so the
    // second start has just the save to go by.
    quit();
    ASSERT_NO_FATAL_FAILURE(startPlayScene());
    // The accessors go through the task of the new scene, so none of these checks uses an object
    // from before the restart.
    EXPECT_EQ(store()->CurrentSectionIndex(), 1);
    EXPECT_TRUE(global().Counter_IsOpened(QVType::Counter_FrontDesk2));
    EXPECT_EQ(stock().Counter_Get(QVType::Counter_FrontDesk2), frontDesk2());
    EXPECT_EQ(stock().InstallAreas(), expectedAreas());
    EXPECT_EQ(lastLightMap(), "Store_S1_Color");
}

} // namespace
