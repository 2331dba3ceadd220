/*
 * Pins down how each store table answers a lookup when a row is present, absent, repeated or out
 * of range, using a few rows written in the test. Most tests create the table directly and fill
 * its public row list; staff, tip boxes and tasks call InitializeData before the lookups, while
 * ratings, sections and services answer without it. Repeated rows are not treated alike: staff and
 * tip boxes keep the first, ratings and sections the last. The description tests need the engine
 * fixture and a fake locale placed in the shared links, where the code under test finds it.
 */
#include "game/staticdata/QVStaticData.h"
#include "tests/game/staticdata/FakeLinks.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using game::DescriptorElement;
using game::QVInteractableType;
using game::QVTaskType;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVTask = QVTaskType::QVTask;
using Staff = DescriptorElement::QVStaffType;

// Time of day in seconds: at(21, 59) is 75600 + 3540 = 79140. Hours above 23 are allowed and stand
// for a later day.
double at(int hours, int minutes) {
    return hours * 3600.0 + minutes * 60.0;
}

// With the default hours, only the hour counts: 21:59 still has hour 21 and is open, while 22:00
// is not. 33:00 wraps to 9:00 and is open again.
TEST(StoreOption, OpeningHoursIncludeTheWholeClosingHour) {
    game::QVStaticDataStoreOption option;
    EXPECT_TRUE(option.IsTimeInStoreOpeningTime(at(8, 0)));
    EXPECT_TRUE(option.IsTimeInStoreOpeningTime(at(21, 0)));
    EXPECT_TRUE(option.IsTimeInStoreOpeningTime(at(21, 59)));
    EXPECT_FALSE(option.IsTimeInStoreOpeningTime(at(7, 59)));
    EXPECT_FALSE(option.IsTimeInStoreOpeningTime(at(22, 0)));
    EXPECT_TRUE(option.IsTimeInStoreOpeningTime(at(24 + 9, 0))); // the hours component wraps at a day
    // Hours that cross midnight are not supported as a range: 22 is past the opening hour but not
    // within the closing hour 8, and 7 is below the opening hour 21. Both count as closed.
    option.OpeningHour = 21;
    option.ClosingHour = 8;
    EXPECT_FALSE(option.IsTimeInStoreOpeningTime(at(22, 0)));
    EXPECT_FALSE(option.IsTimeInStoreOpeningTime(at(7, 0)));
}

TEST(StoreOption, DrinkTimes) {
    game::QVStaticDataStoreOption option;
    option.PouringTimeCola = 2.0f;
    option.DripTimeLemonLimeSoda = 3.0f;
    EXPECT_FLOAT_EQ(option.PouringTimeOf(QVType::Ingredient_Cola), 2.0f);
    EXPECT_FLOAT_EQ(option.DripTimeOf(QVType::Ingredient_LemonLime), 3.0f);
    // An ingredient that is not a drink gets 1 second, not 0 and not the value of another drink.
    EXPECT_FLOAT_EQ(option.DripTimeOf(QVType::Ingredient_Cheese), 1.0f);
}

// Cashier1 has no row and shows the defaults; Chef1 has a row with a single upgrade and shows how
// its own list and the global one combine.
TEST(StaffTable, MissingRowAndGlobalUpgradeFallback) {
    game::QVStaticDataStaffInfo staff;
    // Each entry is a price and a speed, and level n reads entry n - 1, so level 2 costs 200 and
    // gives 1.2.
    staff._globalUpgradeInfo = {{100.0f, 1.0f}, {200.0f, 1.2f}, {300.0f, 1.5f}};
    game::QVStaticDataStaffInfo::QVStaticStaffInfoData chef;
    chef.StaffType = Staff::Chef1;
    chef.PermanantHireEnergyPrice = 77;
    chef.UpgradeInfo = {{10.0f, 2.0f}};
    staff._staffInfo.push_back(chef);
    // push_back stored a copy, so changing chef here affects only the second row.
    chef.PermanantHireEnergyPrice = 99; // a repeated type: the first row wins
    staff._staffInfo.push_back(chef);
    staff.InitializeData();

    EXPECT_EQ(staff.UnlockStoreLevelOf(Staff::Cashier1), 1);
    EXPECT_EQ(staff.PermanantHirePriceOf(Staff::Cashier1), 0);
    EXPECT_EQ(staff.TemporaryHirePriceOf(Staff::Cashier1), 0);
    EXPECT_FLOAT_EQ(staff.GetActionSpeedOf(Staff::Cashier1, 2), 1.2f);
    // The delta is the gain over the level before: 1.5 - 1.2 = 0.3 for level 3. Level 1 has
    // nothing before it and gives its full speed of 1.0.
    EXPECT_FLOAT_EQ(staff.GetSpeedDeltaOf(Staff::Cashier1, 3), 0.3f);
    EXPECT_FLOAT_EQ(staff.GetSpeedDeltaOf(Staff::Cashier1, 1), 1.0f);
    // Advertisement staff get no delta from the global list; an ordinary type without a row would
    // get 0.2 at this level.
    EXPECT_FLOAT_EQ(staff.GetSpeedDeltaOf(Staff::ADStaff_PRStaff, 2), 0.0f);
    EXPECT_FLOAT_EQ(staff.GetSpeedDeltaOf(Staff::Cashier1, -1), 0.0f);
    EXPECT_EQ(staff.GetMaxUpgradeLevelOf(Staff::Cashier1), 3);
    EXPECT_FLOAT_EQ(staff.GetStaffBaseMoveSpeed(Staff::Cashier1), 1.0f);

    EXPECT_EQ(staff.PermanantHirePriceOf(Staff::Chef1), 77);
    // The maximum level counts the chef's own list alone, even though speed and price lookups
    // beyond that list still fall back to the global one.
    EXPECT_EQ(staff.GetMaxUpgradeLevelOf(Staff::Chef1), 1);
    EXPECT_FLOAT_EQ(staff.GetActionSpeedOf(Staff::Chef1, 1), 2.0f);
    EXPECT_FLOAT_EQ(staff.GetActionSpeedOf(Staff::Chef1, 3), 1.5f); // beyond its own list: the global row
    EXPECT_FLOAT_EQ(staff.UpgradingPriceOf(Staff::Chef1, 2), 200.0f);
    // Level 4 lies beyond both lists: the price becomes 0 and the speed 1, which leaves a product
    // unchanged.
    EXPECT_FLOAT_EQ(staff.UpgradingPriceOf(Staff::Chef1, 4), 0.0f);
    EXPECT_FLOAT_EQ(staff.GetActionSpeedOf(Staff::Chef1, 4), 1.0f);
    // The chef's own level 1 speed of 2.0 times the base move speed. The test never sets a base
    // speed, so 1.5 is the default of an existing row.
    EXPECT_FLOAT_EQ(staff.GetStaffMoveSpeed(Staff::Chef1, 1), 2.0f * 1.5f);
    // Without a row: the global list's speed at that level, times the missing base speed of 1.
    EXPECT_FLOAT_EQ(staff.GetStaffMoveSpeed(Staff::Cashier1, 2), 1.2f);
}

TEST(StoreRating, RangesAndMissingFactors) {
    using Factor = DescriptorElement::QVStoreRatingFactorType;
    game::QVStaticDataStoreRating rating;
    EXPECT_FLOAT_EQ(rating.GetMaxValueOf(Factor::TotalSales), 0.0f);
    game::QVStaticDataStoreRating filled;
    // Both limits must come from the last row, so 20 and 200, never a mix such as 10 and 200.
    filled._ratingFactor = {{Factor::TotalSales, 10.0f, 100.0f}, {Factor::TotalSales, 20.0f, 200.0f}};
    EXPECT_FLOAT_EQ(filled.GetMinValueOf(Factor::TotalSales), 20.0f);
    EXPECT_FLOAT_EQ(filled.GetMaxValueOf(Factor::TotalSales), 200.0f);
    EXPECT_FLOAT_EQ(filled.GetMaxValueOf(Factor::MenuVariety), 0.0f);
}

TEST(StoreSections, SortedLevelsAndMissingLevelValues) {
    game::QVStaticDataStoreSection sections;
    EXPECT_EQ(sections.GetLastStoreSection(), 0);
    game::QVStaticDataStoreSection filled;
    // The rows are out of order on purpose, so that the sorted list below proves sorting and not
    // just insertion order.
    filled._storeSections = {{3, "", QVType::None, 1, 5, 300.0f},
                             {1, "", QVType::Counter_FrontDesk2, 1, 2, 100.0f},
                             {2, "", QVType::None, 0, 3, 200.0f}};
    EXPECT_EQ(filled.GetAllStoreSections(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(filled.GetLastStoreSection(), 3);
    EXPECT_EQ(filled.GetCount(), 3);
    // An unknown section has a very high price but an unlock level of 0, so a level check alone
    // does not keep it closed; callers can ask IsSectionExist.
    EXPECT_FLOAT_EQ(filled.GetUnlockPrice(4), 99999.0f);
    EXPECT_EQ(filled.GetUnlockStoreLevelFor(4), 0);
    EXPECT_EQ(filled.GetUnlockCashierDeskOf(1), QVType::Counter_FrontDesk2);
    EXPECT_EQ(filled.GetNewIndoorTrashCount(3), 1);
    EXPECT_FALSE(filled.IsSectionExist(0));
    EXPECT_TRUE(filled.IsSectionExist(2));
}

TEST(StoreSections, RepeatedLevelIsListedTwiceAndLastRowWins) {
    game::QVStaticDataStoreSection sections;
    sections._storeSections = {{1, "", QVType::None, 0, 1, 10.0f}, {1, "", QVType::None, 0, 1, 20.0f}};
    // The list of sections keeps one entry per row, while the count and the lookups work per
    // level. The two sizes therefore differ when a level is repeated: 2 entries, count 1.
    EXPECT_EQ(sections.GetAllStoreSections(), (std::vector<int>{1, 1}));
    EXPECT_EQ(sections.GetCount(), 1);
    EXPECT_FLOAT_EQ(sections.GetUnlockPrice(1), 20.0f);
}

TEST(StoreServices, FirstLookupBuildsTheCache) {
    using Service = DescriptorElement::QVStoreServiceType;
    game::QVStaticDataStoreService services;
    // No InitializeData call follows: the rows must be in place before the first lookup, which
    // builds the cache.
    services._storeServices = {{Service::Delivery, 3000.0f, 7, 2, "d"}};
    EXPECT_EQ(services.GetUnlockStoreSectionOf(Service::Delivery), 2);
    EXPECT_EQ(services.GetUnlockLevelOf(Service::Delivery), 7);
    // A service without a row costs 0, so a cost of 0 can also mean that the row is absent.
    EXPECT_FLOAT_EQ(services.GetOpeningCost(Service::DriveThru), 0.0f);
    EXPECT_EQ(services.GetServiceIcon(Service::DriveThru), "");
}

TEST(TipBoxes, CounterRowOrGlobalMaximum) {
    game::QVStaticDataTipBoxInfo tips;
    // The desk is listed twice and the first row wins, giving 50. A counter without a row gets the
    // global maximum, which is 100 by default.
    tips._tipBoxData = {{QVType::Counter_FrontDesk1, 50.0f}, {QVType::Counter_FrontDesk1, 80.0f}};
    tips.InitializeData();
    EXPECT_FLOAT_EQ(tips.MaxTipBoxAmountOf(QVType::Counter_FrontDesk1), 50.0f);
    EXPECT_FLOAT_EQ(tips.MaxTipBoxAmountOf(QVType::Counter_DriveThru1), 100.0f);
}

// Sets the type alone and leaves every target at its default, so a test fills in just what it
// needs.
game::QVStaticTaskInfoData task(QVTask type) {
    game::QVStaticTaskInfoData row;
    row.TaskType = type;
    return row;
}

TEST(TaskList, IndicesAndFirstRowOfEachType) {
    game::QVStaticDataTaskInfo tasks;
    EXPECT_EQ(tasks.GetTotalTaskCount(), 0);
    tasks._tasks = {task(QVTask::None), task(QVTask::Task_OpenStore), task(QVTask::Task_OpenStore)};
    tasks.InitializeData();
    EXPECT_EQ(tasks.FindFirstTask(QVTask::Task_OpenStore), 1);
    // Row 0 does have type None, yet searching for None gives -1, the same answer as for a type
    // without a row.
    EXPECT_EQ(tasks.FindFirstTask(QVTask::None), -1);
    EXPECT_EQ(tasks.FindFirstTask(QVTask::Task_CleanTable), -1);
    EXPECT_EQ(tasks.TaskOf(-1), nullptr);
    EXPECT_EQ(tasks.TaskOf(3), nullptr);
    // The result points into _tasks itself and is not a copy, so adding rows to that vector can
    // leave the pointer dangling.
    EXPECT_EQ(tasks.TaskOf(2), &tasks._tasks[2]);
    EXPECT_TRUE(tasks.IsValidTaskIndex(0));
}

class TaskDescriptionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        locale = std::make_shared<testsupport::FakeLocale>();
        // The description code takes no locale argument and reads it from these shared links. The
        // fixture keeps its own pointer to the same object, so formats changed by a test take
        // effect at once.
        game::QVStaticDataLinks::Current().Locale = locale;
    }
    std::shared_ptr<testsupport::FakeLocale> locale;
};

TEST_F(TaskDescriptionTest, FillsTheTargetTheTypeNames) {
    struct Case {
        QVTask type;
        std::string format;
        std::string expected;
    };
    // The machine task depends on its text: with {1} present, {0} is the recipe and {1} the
    // machine; with {0} alone, it is the machine. A type without a target, such as Task_OpenStore,
    // leaves the placeholder as it is.
    const Case cases[] = {
        {QVTask::Task_PlaceStockOnShelf, "Place {0}", "Place Obj10301"},
        {QVTask::Task_AcquireLicence, "Licence {0}", "Licence Menu1002"},
        {QVTask::Task_UpgradeStoreLevel, "Reach {0}", "Reach 4"},
        {QVTask::Task_HireStaffTemporarily, "Hire {0}", "Hire Role201"},
        {QVTask::Task_UnlockServicePack, "Buy {0}", "Buy Service201"},
        {QVTask::Task_EnterMachineToCook, "Cook {0} in {1}", "Cook Menu1002 in Obj10301"},
        {QVTask::Task_EnterMachineToCook, "Use {0}", "Use Obj10301"},
        {QVTask::Task_OpenStore, "Open {0}", "Open {0}"},
        {QVTask::Task_CheckoutCustomer, "Sell {0}", "Sell Menu1002"},
        {QVTask::Task_CleanTable, "Clean the table", "Clean the table"},
    };
    // Every row carries all the targets, each with a different value, so the result shows which
    // one the task type picks. Formats are stored by type, so the second machine case replaces the
    // first; this works because each case is checked before the next is set.
    for (const Case& c : cases) {
        game::QVStaticTaskInfoData row = task(c.type);
        row.TargetInteractableType = QVType::Ingredient_Cheese;
        row.TargetRecipeType = QVMenuType::PizzaPepperoni;
        row.TargetInt = 4;
        row.TargetStaffType = Staff::Chef1;
        row.TargetOrderAppServiceType = DescriptorElement::QVOrderAppServiceType::StaffPack;
        locale->formats[c.type] = c.format;
        EXPECT_EQ(QVTaskType::DescriptionOfTask(&row), c.expected) << c.format;
    }
}

TEST_F(TaskDescriptionTest, NullRowsEmptyFormatsOverridesAndUnfilledCheckout) {
    EXPECT_EQ(QVTaskType::DescriptionOfTask(nullptr), "");
    game::QVStaticTaskInfoData row = task(QVTask::Task_CheckoutCustomer);
    EXPECT_EQ(QVTaskType::DescriptionOfTask(&row), "");
    locale->formats[QVTask::Task_CheckoutCustomer] = "Sell {0}";
    // Without a recipe the placeholder stays visible to the player, which is why the shipped
    // checkout text must not contain one.
    EXPECT_EQ(QVTaskType::DescriptionOfTask(&row), "Sell {0}");
    // The override wins over the format that is still set for this type, and its key is translated
    // through the locale.
    row.OverrideDescription = "Key";
    EXPECT_EQ(QVTaskType::DescriptionOfTask(&row), "T:Key");
}

// Runs without the fixture and expects no locale in the shared links. One left there with a text
// for this type would change the result.
TEST(TaskDescription, NoLocaleGivesEmptyText) {
    game::QVStaticTaskInfoData row = task(QVTask::Task_OpenStore);
    EXPECT_EQ(QVTaskType::DescriptionOfTask(&row), "");
}

} // namespace
