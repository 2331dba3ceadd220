/*
 * Checks the end-of-day report and the level-up dialog against the shipped tables and a live city
 * archive. Report tests first book customers, income, expenses and store sections on the city,
 * then open the dialog, which works out progress, score and stars from them; the archive and the
 * energy counter show what pressing the next-day button grants. Level-up tests compare the rows
 * built for a level with a table written out here, then fill single rows by hand. City data must
 * be in place before a dialog is shown, and timed steps advance only through runFrames.
 */
#include "game/archive/ArchiveItems.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "tests/game/dialog/DialogTestSupport.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using game::QVObjectPoolItemType;
using Report = game::QVPfUIDailyReport;
using LevelUp = game::QVPfUICafeLevelUpgraded;
using Kind = LevelUp::_QVUnlockItemType;
using Staff = game::DescriptorElement::QVStaffType;
using QVType = game::QVInteractableType::QVType;

// 2 x 12 frames between icons, the last flight's 60 (0.05 + 0.35 + 0.5 + 0.1 s), one frame to see the
// landing, 15 for the final wait.
constexpr std::int64_t kThreeStarFrames = 2 * 12 + 60 + 1 + 15;

namespace {

// Adds a loaded city with one menu licence to the shipped-dialog fixture, plus helpers that book
// sales and open a report.
class ReportAndLevelUpTest : public dialogtest::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        // The tables are loaded before the city is fetched and used.
        loadTables();
        game::QVLocaleHandler::Instance();
        city = archive->CurrentCityData();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use city
        // without checking it.
        ASSERT_NE(city, nullptr);
        // This single licence is the 1 in the 1/11 menu progress that the score tests expect.
        city->MenuPrice().AcquireMenu(game::QVInteractableType::QVMenuType::PizzaCheese, false);
    }
    // Looks only below the daily report's panel. Gives null, with a reported failure, when the
    // node is missing.
    engine::Text* text(const std::string& name) {
        engine::GameObject* o = Find("QVPfUIDailyReport(Clone)/Pivot/RootScale/" + name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->getComponent<engine::Text>() : nullptr;
    }
    // Uses EXPECT because ASSERT returns without a value and cannot compile in a function that
    // returns a pointer; callers repeat the check with ASSERT. Without an energy counter the
    // report runs with null in its place.
    Report* openReport(game::IQVPfUIMoney* energy = nullptr) {
        auto* report = Pop<Report>(QVObjectPoolItemType::QVPfUIDailyReport);
        EXPECT_NE(report, nullptr);
        if (report)
            report->ShowDialogBox(false, true, energy, [this](game::IQVPfUIDailyReport*) { ++exits; });
        return report;
    }
    // Income is the total for the whole day, not per customer: serve(80, 600.0f) adds 80 customers
    // one at a time but books $600 once.
    void serve(int customers, float income) {
        for (int i = 0; i < customers; ++i)
            city->DailyReport().AddCustomerCount(false);
        city->DailyReport().AddIncomeForSales(game::QVInteractableType::QVMenuType::PizzaCheese, income,
                                              false);
    }
    // Points into the archive's data; the fixture does not own it.
    game::ArchiveCityDataWrapper* city = nullptr;
    // How often the exit callback of a report opened by openReport has run.
    int exits = 0;
};

TEST_F(ReportAndLevelUpTest, TheScoreIsTheMeanProgressOnFourStarsAboveOneAndStarsItsWholePart) {
    EXPECT_FLOAT_EQ(Report::Linear(5.0f, 5.0f, 80.0f), 0.0f) << "not above the minimum";
    // Halfway along the range: (42.5 - 5) / (80 - 5) = 0.5. The next check shows that values past
    // the maximum stop at 1.
    EXPECT_FLOAT_EQ(Report::Linear(42.5f, 5.0f, 80.0f), 0.5f);
    EXPECT_FLOAT_EQ(Report::Linear(500.0f, 5.0f, 80.0f), 1.0f);
    EXPECT_FLOAT_EQ(Report::Linear(3.0f, 4.0f, 4.0f), 0.0f) << "an empty range";

    // Customers and sales at their maximum, both sections bought: (1 + 1 + 1/11 + 1 + 0) / 5.
    serve(80, 600.0f);
    city->GlobalData().SetCurrentStoreSectionLevel(2, false);
    Report* report = openReport();
    ASSERT_NE(report, nullptr);
    const auto& r = report->Result();
    EXPECT_EQ(r.TotalMenuCount, 1) << "the cheese pizza licence";
    EXPECT_EQ(r.TotalMenuCount_Max, 11);
    // Worked through: 3.0909 / 5 = 0.6182, times 4 is 2.4727, plus 1 gives 3.4727. The whole part
    // is the 3 stars checked next. The tolerance allows for float rounding in the sum.
    EXPECT_NEAR(r.StoreRatingScore, (3.0f + 1.0f / 11.0f) / 5.0f * 4.0f + 1.0f, 1e-5f);
    EXPECT_EQ(r.StoreRatingFinalStarCount, 3);
    // No car customers were added, so the text ends after the front desk count; the loss test
    // below covers the part after the comma.
    EXPECT_EQ(text("TotalCustomerDetail")->text(), "Front Desk: 80");
    EXPECT_EQ(text("TotalExpense")->color, glm::vec4(1.0f)) << "no expense is white";
    EXPECT_EQ(text("Profit")->text(), "<#00ff00>$600</color>");
}

// The store sells two sections: the size counts in full once both are bought, so every star can be earned.
TEST_F(ReportAndLevelUpTest, TheStoreSizeIsFullAtTheLastSectionTheStoreSells) {
    // With two sections on sale the progress is section / 2: 0, 0.5 and 1.
    for (const auto& [section, progress] : std::vector<std::pair<int, float>>{{0, 0.0f}, {1, 0.5f}, {2, 1.0f}}) {
        city->GlobalData().SetCurrentStoreSectionLevel(section, false);
        Report* report = openReport();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->Result().StoreSize, section);
        EXPECT_EQ(report->Result().StoreSize_Max, 2);
        EXPECT_FLOAT_EQ(report->Result().Progress_StoreSize, progress) << section;
        // The report is destroyed and a frame is run before the next pass, so that two clones with
        // the same name do not stand side by side.
        report->DestroySelf(0.0f, 0.0f);
        engine().runFrames(1);
    }
}

TEST_F(ReportAndLevelUpTest, ALossIsRedAndAPoorDayRatesOneStar) {
    city->DailyReport().AddExpenseForOrderedInventory(game::QVInteractableType::QVType::Ingredient_Cheese,
                                                      12.5f, false);
    city->DailyReport().AddCustomerCarCount(false);
    Report* report = openReport();
    ASSERT_NE(report, nullptr);
    // The licence alone gives 1/11 / 5 * 4 + 1, about 1.07, whose whole part is 1. One star is
    // therefore the floor even on a day with a loss.
    EXPECT_EQ(report->Result().StoreRatingFinalStarCount, 1);
    EXPECT_LT(report->Result().StoreRatingScore, 2.0f) << "only the cheese pizza licence counts";
    // No income minus 12.5 spent. The minus sign stands before the currency sign, and the colour
    // changes from the green of a profit to red.
    EXPECT_EQ(text("Profit")->text(), "<#ff0000>-$12.5</color>");
    EXPECT_EQ(text("TotalExpense")->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_NE(text("TotalCustomerDetail")->text().find(", "), std::string::npos) << "the car part";
}

TEST_F(ReportAndLevelUpTest, TheNextDayGrantsOneEnergyPerStarOnceThenTheReportIsGone) {
    // The same day as in the score test, known to rate three stars.
    serve(80, 600.0f);
    city->GlobalData().SetCurrentStoreSectionLevel(2, false);
    const int energyBefore = archive->Items().GetEnergy();
    Report* report = openReport();
    ASSERT_NE(report, nullptr);
    engine::GameObject* object = &report->gameObject();
    // Leaves 600 frames for the rating sequence, because the next-day button becomes visible only
    // after it.
    engine().runFrames(600);
    auto* next = engine()
                     .find("QVPfUIDailyReport(Clone)/Pivot/RootScale/ButtonStartNextDay")
                     ->getComponent<game::QVPfUISimpleButton>();
    ASSERT_TRUE(next->IsVisible()) << "shown after the rating sequence";
    Click(next);
    // A second press that goes straight to the handler, past the button's own enabled state. The
    // handler itself has to ignore it, otherwise the exit count and the energy checked below would
    // double.
    report->_OnButtonStartNextDay();
    EXPECT_FALSE(next->GetEnabled());
    // More than the 100 frames that the three-star sequence takes, so the grant, the callback and
    // the destruction are over when they are checked.
    engine().runFrames(120);
    EXPECT_EQ(exits, 1);
    // One energy for each of the three stars.
    EXPECT_EQ(archive->Items().GetEnergy(), energyBefore + 3);
    EXPECT_EQ(engine().find("QVPfUIDailyReport(Clone)"), nullptr) << "destroyed, never parked";
    EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::QVPfUIDailyReport), 0u);
    (void)object;
}

// Three stars: two icons 0.2 s apart without waiting, the third flight (1 s) awaited, then 0.25 s.
TEST_F(ReportAndLevelUpTest, TheThreeStarNextDayRunsOnItsTimelineAndRaisesTheShownCounterPerStar) {
    serve(80, 600.0f);
    city->GlobalData().SetCurrentStoreSectionLevel(2, false);
    engine::GameObject* counterObject = engine().createForBuild("Energy");
    auto* counter = counterObject->addComponent<game::QVPfUIMoney>();
    engine().finishBuild(*counterObject);
    // The counter starts at zero, so its final value is exactly what the report added.
    counter->SetMoney(0.0f);
    auto* report = Pop<Report>(QVObjectPoolItemType::QVPfUIDailyReport);
    ASSERT_NE(report, nullptr);
    // No frame has a negative number, so a callback that never runs cannot produce the expected
    // difference.
    std::int64_t exitFrame = -1;
    report->ShowDialogBox(false, true, counter,
                          [&](game::IQVPfUIDailyReport*) { exitFrame = engine().time().frameCount; });
    // The rating sequence must be over before the press, or its remaining frames would be mixed
    // into the measured time.
    engine().runFrames(400);
    // Taken between frames, right before the handler is called, so the difference counts only
    // frames run after the press.
    const std::int64_t pressFrame = engine().time().frameCount;
    report->_OnButtonStartNextDay();
    engine().runFrames(200);
    // 24 + 60 + 1 + 15 = 100 frames, at 60 frames to the second. Changing a delay or a flight time
    // in the dialog means changing the constant with it.
    EXPECT_EQ(exitFrame - pressFrame, kThreeStarFrames);
    EXPECT_FLOAT_EQ(counter->Money(), 3.0f);
}

// What each level of the shipped tables opens, kind by kind. The video staff (promoter, investor) are
// not among the staff kinds the dialog lists.
struct LevelUnlocks {
    // The level just reached. The lists below hold what opens at this level only, not what was
    // already open.
    int level;
    std::vector<Staff> staff;
    std::vector<int> sections;
    std::vector<game::DescriptorElement::QVStoreServiceType> services;
    std::vector<QVType> items;
};

// The expected values, written out by hand so that the dialog is not checked against the tables it
// reads itself. A change to the shipped unlock levels has to be repeated here. The table is built
// once, on first use, and shared by reference. Order within a list is free because both sides are
// sorted before comparing.
const std::vector<LevelUnlocks>& ShippedUnlocks() {
    using Service = game::DescriptorElement::QVStoreServiceType;
    static const std::vector<LevelUnlocks> levels = {
        {2,
         {Staff::Cashier1, Staff::Cashier2},
         {1},
         {},
         {QVType::Ingredient_Pepperoni, QVType::Ingredient_FrenchFries, QVType::FryerMachine_Fryer,
          QVType::StorageContainerBox_Box, QVType::DecorationPicture_Small2, QVType::DecorationPlant_Small2}},
        {3,
         {Staff::Chef1, Staff::StockClerk1, Staff::Busser1},
         {},
         {},
         {QVType::Ingredient_Sausage, QVType::Ingredient_LemonLime, QVType::StorageRackPizza_Pizza,
          QVType::StorageRackSide_Side, QVType::Table_TableAnd4Chair_1, QVType::DecorationPicture_Small3,
          QVType::DecorationPlant_Small3}},
        {4,
         {Staff::Chef2, Staff::StockClerk2},
         {2},
         {},
         {QVType::Ingredient_Mushroom, QVType::Ingredient_BlackOlive, QVType::Ingredient_GreenPepper,
          QVType::Ingredient_CheeseStick, QVType::InteractableGroup_PizzaMachine, QVType::PizzaMachine_PizzaMachine, QVType::PizzaOvenMachine_PizzaOven,
          QVType::DecorationPicture_Small4, QVType::DecorationPlant_Small4, QVType::DecorationShelf_Book}},
        {5,
         {Staff::Cashier3, Staff::Chef3, Staff::Busser2},
         {},
         {Service::DriveThru},
         {QVType::Ingredient_BBQSauce, QVType::Ingredient_Chicken, QVType::Table_TableAnd4Chair_2,
          QVType::DecorationPicture_Small5, QVType::DecorationPlant_Small5, QVType::DecorationShelf_Plant}},
        {6,
         {Staff::Chef4, Staff::StockClerk3},
         {},
         {},
         {QVType::Ingredient_Steak, QVType::DecorationPicture_Small6, QVType::DecorationPlant_Small6}},
        {7, {Staff::Chef5}, {}, {}, {QVType::Ingredient_BuffaloSauce, QVType::Kiosk_Kiosk}},
        {8, {Staff::Cashier4, Staff::StockClerk4, Staff::Busser3}, {}, {Service::Delivery}, {}},
    };
    return levels;
}

// Collects one field from the rows of one kind. Field is a pointer to member and is deduced, while
// T has to be named by the caller. Filtering by kind matters because a row has a field for each
// kind and only the one matching its UnlockType counts. Duplicates are kept, so an item listed
// twice fails the comparison.
template <class T, class Field>
std::vector<T> Listed(const std::vector<LevelUp::_QVUnlockInfoData>& rows, Kind kind, Field field) {
    std::vector<T> out;
    for (const auto& row : rows)
        if (row.UnlockType == kind) out.push_back(row.*field);
    std::sort(out.begin(), out.end());
    return out;
}

// Takes its argument by value, so sorting never touches the shared table of expected values.
template <class T> std::vector<T> Sorted(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Each level lists what it opens, the kinds in a fixed order, the visitor rate while below the last
// faster-spawn level, and the rewards last.
TEST_F(ReportAndLevelUpTest, EachLevelListsWhatItOpensInItsKindOrderWithTheRewardsLast) {
    // Position of each kind in the list. A kind without an entry, such as UnlockRecipe, makes at()
    // throw, so an unexpected row fails the test instead of passing unnoticed.
    const std::map<Kind, int> rank = {{Kind::UnlockTipBox, 0},
                                      {Kind::UnlockExpansionPack, 1},
                                      {Kind::UnlockStaff, 2},
                                      {Kind::UnlockStoreService, 3},
                                      {Kind::UnlockStoreSection, 4},
                                      {Kind::UnlockInventory, 5},
                                      {Kind::MoreCustomer, 6},
                                      {Kind::Energy, 7},
                                      {Kind::Money, 8}};
    for (const LevelUnlocks& expected : ShippedUnlocks()) {
        const int level = expected.level;
        SCOPED_TRACE(level);
        auto* dialog = Pop<LevelUp>(QVObjectPoolItemType::QVPfUICafeLevelUpgraded);
        ASSERT_NE(dialog, nullptr);
        dialog->ShowDialogBox(level, 5, 20.0f, false, true, [](game::IQVPfUICafeLevelUpgraded*) {});
        // Bound by reference and last read before OK closes the dialog further down.
        const auto& rows = dialog->AllUnlockItems();
        // The three closing rows are reached through size() - 3, which would wrap around to a huge
        // unsigned index on a shorter list, so the test stops here instead.
        ASSERT_GE(rows.size(), 3u);
        using Row = LevelUp::_QVUnlockInfoData;
        EXPECT_EQ((Listed<Staff>(rows, Kind::UnlockStaff, &Row::UnlockStaffType)), Sorted(expected.staff));
        EXPECT_EQ((Listed<int>(rows, Kind::UnlockStoreSection, &Row::UnlockStoreSection)),
                  Sorted(expected.sections));
        EXPECT_EQ((Listed<game::DescriptorElement::QVStoreServiceType>(rows, Kind::UnlockStoreService,
                                                                       &Row::UnlockStoreService)),
                  Sorted(expected.services));
        EXPECT_EQ((Listed<QVType>(rows, Kind::UnlockInventory, &Row::UnlockInventory)), Sorted(expected.items));
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.UnlockType == Kind::UnlockTipBox; }),
                  level == 3 ? 1 : 0) << "the tip box opens at level 3";
        // Compares neighbours only. Equal ranks are allowed, since one kind may fill several rows,
        // as the staff of level 3 do.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(rank.at(rows[i - 1].UnlockType), rank.at(rows[i].UnlockType));
        // The closing rows are fixed by position as well: visitor rate, then energy, then money.
        EXPECT_EQ(rows[rows.size() - 3].UnlockType, Kind::MoreCustomer);
        EXPECT_EQ(rows[rows.size() - 2].UnlockType, Kind::Energy);
        EXPECT_EQ(rows.back().UnlockType, Kind::Money);
        // The list is looked at only after two frames, and must then hold one item per row.
        engine().runFrames(2);
        auto* list = engine()
                         .find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/UnlockService/List")
                         ->getComponent<engine::RecyclingListView>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->itemCount(), static_cast<int>(rows.size()));
        Click(engine()
                  .find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/ButtonOK")
                  ->getComponent<game::QVPfUISimpleButton>());
        // One frame lets the destruction take effect, so the next level opens a fresh dialog under
        // the same name.
        engine().runFrames(1);
        EXPECT_EQ(engine().find("QVPfUICafeLevelUpgraded(Clone)"), nullptr) << "destroyed on OK";
    }
}

TEST_F(ReportAndLevelUpTest, NothingToListShowsTheEmptyPanelAndPausingRestoresOnOK) {
    // The city and the dialog are both at level 60 and both rewards are zero, so neither unlocks,
    // visitor rate nor rewards yield a row.
    city->GlobalData().StoreLevel_SetCurrentLevel(60, false);
    engine().setTimeScale(0.5f);
    auto* dialog = Pop<LevelUp>(QVObjectPoolItemType::QVPfUICafeLevelUpgraded);
    ASSERT_NE(dialog, nullptr);
    // Filled inside the callback, to see the scale at that very moment; -1 stays if the callback
    // never runs.
    float scaleSeen = -1.0f;
    dialog->ShowDialogBox(60, 0, 0.0f, true, true,
                          [&](game::IQVPfUICafeLevelUpgraded*) { scaleSeen = engine().time().timeScale; });
    EXPECT_TRUE(dialog->AllUnlockItems().empty());
    EXPECT_FALSE(Find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/UnlockService")->activeSelf());
    EXPECT_TRUE(Find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/NoUnlockService")->activeSelf());
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    Click(engine()
              .find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/ButtonOK")
              ->getComponent<game::QVPfUISimpleButton>());
    EXPECT_EQ(scaleSeen, 0.5f) << "restored before the callback";
}

TEST_F(ReportAndLevelUpTest, RowsAreFilledByKindIncludingTheRecipeLayout) {
    EXPECT_EQ(LevelUp::VisitorRateText(12.0f, 0.1f), "+2.5/h");
    // Two equal values mean no gain, and the text is then empty rather than a zero rate.
    EXPECT_EQ(LevelUp::VisitorRateText(0.1f, 0.1f), "");
    // A row as the dialog's list shows it, filled again by hand with each kind.
    auto* dialog = Pop<LevelUp>(QVObjectPoolItemType::QVPfUICafeLevelUpgraded);
    ASSERT_NE(dialog, nullptr);
    dialog->ShowDialogBox(2, 5, 20.0f, false, true, [](game::IQVPfUICafeLevelUpgraded*) {});
    // Gives the list two frames to create its row objects, which are then picked up as components.
    engine().runFrames(2);
    const auto rows = dialog->gameObject().getComponentsInChildren<game::QVPfUILevelUpUnlockItem>();
    ASSERT_FALSE(rows.empty());
    // A live row that belongs to the dialog, so the dialog has to stay open until the last check.
    game::QVPfUILevelUpUnlockItem& row = *rows.front();
    const game::QVLocaleHandler& locale = game::QVLocaleHandler::Instance();
    // Unlock rows have two lines: this yellow heading, then the name of what was opened.
    const std::string unlock = "<#ffff00>" + locale.GetLocalizedString("TextUNLOCK") + "</color>\r\n";

    LevelUp::_QVUnlockInfoData recipe;
    recipe.UnlockType = Kind::UnlockRecipe;
    recipe.UnlockRecipe = game::QVInteractableType::QVMenuType::PizzaCheese;
    // Clearing the icon first means that a sprite found afterwards was set by FillRow and is not
    // left over from the row's earlier content.
    row.SetIcon(nullptr);
    LevelUp::FillRow(row, recipe);
    // A recipe takes its title from the licence tab of the management menu.
    EXPECT_EQ(row.Title()->text(), locale.StringOf(game::QVTabMenuItemType::Manage_License));
    EXPECT_EQ(row.Name()->text(), unlock + locale.NameOf(recipe.UnlockRecipe));
    EXPECT_NE(row.Icon()->sprite, nullptr) << "the recipe's icon";

    LevelUp::_QVUnlockInfoData staff;
    staff.UnlockType = Kind::UnlockStaff;
    staff.UnlockStaffType = Staff::Chef1;
    // Cleared again, or the recipe's icon would satisfy the check below.
    row.SetIcon(nullptr);
    LevelUp::FillRow(row, staff);
    // Staff rows show the role as their name.
    EXPECT_EQ(row.Name()->text(), unlock + locale.StaffRoleOf(Staff::Chef1));
    EXPECT_NE(row.Icon()->sprite, nullptr);

    LevelUp::_QVUnlockInfoData money;
    money.UnlockType = Kind::Money;
    money.Money = 1250.0f;
    LevelUp::FillRow(row, money);
    EXPECT_EQ(row.Title()->text(), locale.GetLocalizedString("TextMONEY"));
    // Reward rows carry no unlock heading. The amount has a plus sign and a thousands separator,
    // and a whole number has no decimals: 1250.0f becomes "+$1,250".
    EXPECT_EQ(row.Name()->text(), "+$1,250");
}

} // namespace
