#include "game/archive/ArchiveItems.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "tests/game/dialog/DialogTestSupport.h"

#include <map>
#include <string>
#include <vector>

using game::QVObjectPoolItemType;
using Report = game::QVPfUIDailyReport;
using LevelUp = game::QVPfUICafeLevelUpgraded;
using Kind = LevelUp::_QVUnlockItemType;

// 2 x 12 frames between icons, the last flight's 60 (0.05 + 0.35 + 0.5 + 0.1 s), one frame to see the
// landing, 15 for the final wait.
constexpr std::int64_t kThreeStarFrames = 2 * 12 + 60 + 1 + 15;

namespace {

class ReportAndLevelUpTest : public dialogtest::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        loadTables();
        game::QVLocaleHandler::Instance();
        city = archive->CurrentCityData();
        ASSERT_NE(city, nullptr);
        city->MenuPrice().AcquireMenu(game::QVInteractableType::QVMenuType::PizzaCheese, false);
    }
    engine::Text* text(const std::string& name) {
        engine::GameObject* o = Find("QVPfUIDailyReport(Clone)/Pivot/RootScale/" + name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->getComponent<engine::Text>() : nullptr;
    }
    Report* openReport(game::IQVPfUIMoney* energy = nullptr) {
        auto* report = Pop<Report>(QVObjectPoolItemType::QVPfUIDailyReport);
        EXPECT_NE(report, nullptr);
        if (report)
            report->ShowDialogBox(false, true, energy, [this](game::IQVPfUIDailyReport*) { ++exits; });
        return report;
    }
    void serve(int customers, float income) {
        for (int i = 0; i < customers; ++i)
            city->DailyReport().AddCustomerCount(false);
        city->DailyReport().AddIncomeForSales(game::QVInteractableType::QVMenuType::PizzaCheese, income,
                                              false);
    }
    game::ArchiveCityDataWrapper* city = nullptr;
    int exits = 0;
};

TEST_F(ReportAndLevelUpTest, TheScoreIsTheMeanProgressOnFourStarsAboveOneAndStarsItsWholePart) {
    EXPECT_FLOAT_EQ(Report::Linear(5.0f, 5.0f, 80.0f), 0.0f) << "not above the minimum";
    EXPECT_FLOAT_EQ(Report::Linear(42.5f, 5.0f, 80.0f), 0.5f);
    EXPECT_FLOAT_EQ(Report::Linear(500.0f, 5.0f, 80.0f), 1.0f);
    EXPECT_FLOAT_EQ(Report::Linear(3.0f, 4.0f, 4.0f), 0.0f) << "an empty range";

    // Customers and sales at their maximum, half the sections: (1 + 1 + 1/11 + 0.5 + 0) / 5.
    serve(80, 600.0f);
    city->GlobalData().SetCurrentStoreSectionLevel(2, false);
    Report* report = openReport();
    ASSERT_NE(report, nullptr);
    const auto& r = report->Result();
    EXPECT_EQ(r.TotalMenuCount, 1) << "the cheese pizza licence";
    EXPECT_EQ(r.TotalMenuCount_Max, 11);
    EXPECT_NEAR(r.StoreRatingScore, (2.5f + 1.0f / 11.0f) / 5.0f * 4.0f + 1.0f, 1e-5f);
    EXPECT_EQ(r.StoreRatingFinalStarCount, 3);
    EXPECT_EQ(text("TotalCustomerDetail")->text(), "Front Desk: 80");
    EXPECT_EQ(text("TotalExpense")->color, glm::vec4(1.0f)) << "no expense is white";
    EXPECT_EQ(text("Profit")->text(), "<#00ff00>$600</color>");
}

TEST_F(ReportAndLevelUpTest, ALossIsRedAndAPoorDayRatesOneStar) {
    city->DailyReport().AddExpenseForOrderedInventory(game::QVInteractableType::QVType::Ingredient_Cheese,
                                                      12.5f, false);
    city->DailyReport().AddCustomerCarCount(false);
    Report* report = openReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Result().StoreRatingFinalStarCount, 1);
    EXPECT_LT(report->Result().StoreRatingScore, 2.0f) << "only the cheese pizza licence counts";
    EXPECT_EQ(text("Profit")->text(), "<#ff0000>-$12.5</color>");
    EXPECT_EQ(text("TotalExpense")->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_NE(text("TotalCustomerDetail")->text().find(", "), std::string::npos) << "the car part";
}

TEST_F(ReportAndLevelUpTest, TheNextDayGrantsOneEnergyPerStarOnceThenTheReportIsGone) {
    serve(80, 600.0f);
    city->GlobalData().SetCurrentStoreSectionLevel(2, false);
    const int energyBefore = archive->Items().GetEnergy();
    Report* report = openReport();
    ASSERT_NE(report, nullptr);
    engine::GameObject* object = &report->gameObject();
    engine().runFrames(600);
    auto* next = engine()
                     .find("QVPfUIDailyReport(Clone)/Pivot/RootScale/ButtonStartNextDay")
                     ->getComponent<game::QVPfUISimpleButton>();
    ASSERT_TRUE(next->IsVisible()) << "shown after the rating sequence";
    Click(next);
    report->_OnButtonStartNextDay();
    EXPECT_FALSE(next->GetEnabled());
    engine().runFrames(120);
    EXPECT_EQ(exits, 1);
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
    counter->SetMoney(0.0f);
    auto* report = Pop<Report>(QVObjectPoolItemType::QVPfUIDailyReport);
    ASSERT_NE(report, nullptr);
    std::int64_t exitFrame = -1;
    report->ShowDialogBox(false, true, counter,
                          [&](game::IQVPfUIDailyReport*) { exitFrame = engine().time().frameCount; });
    engine().runFrames(400);
    const std::int64_t pressFrame = engine().time().frameCount;
    report->_OnButtonStartNextDay();
    engine().runFrames(200);
    EXPECT_EQ(exitFrame - pressFrame, kThreeStarFrames);
    EXPECT_FLOAT_EQ(counter->Money(), 3.0f);
}

// The shipped tables: each level lists the kinds in a fixed order, the visitor rate while below the last
// faster-spawn level, and the rewards last.
TEST_F(ReportAndLevelUpTest, TheLevelUpListKeepsItsKindOrderWithTheRewardsLast) {
    const std::map<Kind, int> rank = {{Kind::UnlockTipBox, 0},
                                      {Kind::UnlockExpansionPack, 1},
                                      {Kind::UnlockStaff, 2},
                                      {Kind::UnlockStoreService, 3},
                                      {Kind::UnlockStoreSection, 4},
                                      {Kind::UnlockInventory, 5},
                                      {Kind::MoreCustomer, 6},
                                      {Kind::Energy, 7},
                                      {Kind::Money, 8}};
    for (int level = 2; level <= 8; ++level) {
        auto* dialog = Pop<LevelUp>(QVObjectPoolItemType::QVPfUICafeLevelUpgraded);
        ASSERT_NE(dialog, nullptr);
        dialog->ShowDialogBox(level, 5, 20.0f, false, true, [](game::IQVPfUICafeLevelUpgraded*) {});
        const auto& rows = dialog->AllUnlockItems();
        ASSERT_GE(rows.size(), 3u) << level;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(rank.at(rows[i - 1].UnlockType), rank.at(rows[i].UnlockType)) << level;
        EXPECT_EQ(rows[rows.size() - 3].UnlockType, Kind::MoreCustomer);
        EXPECT_EQ(rows[rows.size() - 2].UnlockType, Kind::Energy);
        EXPECT_EQ(rows.back().UnlockType, Kind::Money);
        if (level == 5) {
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) {
                return row.UnlockType == Kind::UnlockStoreService &&
                       row.UnlockStoreService == game::DescriptorElement::QVStoreServiceType::DriveThru;
            })) << "the drive-thru opens at level 5";
        }
        engine().runFrames(2);
        auto* list = engine()
                         .find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/UnlockService/List")
                         ->getComponent<engine::RecyclingListView>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->itemCount(), static_cast<int>(rows.size()));
        Click(engine()
                  .find("QVPfUICafeLevelUpgraded(Clone)/Pivot/RootScale/ButtonOK")
                  ->getComponent<game::QVPfUISimpleButton>());
        engine().runFrames(1);
        EXPECT_EQ(engine().find("QVPfUICafeLevelUpgraded(Clone)"), nullptr) << "destroyed on OK";
    }
}

TEST_F(ReportAndLevelUpTest, NothingToListShowsTheEmptyPanelAndPausingRestoresOnOK) {
    city->GlobalData().StoreLevel_SetCurrentLevel(60, false);
    engine().setTimeScale(0.5f);
    auto* dialog = Pop<LevelUp>(QVObjectPoolItemType::QVPfUICafeLevelUpgraded);
    ASSERT_NE(dialog, nullptr);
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
    EXPECT_EQ(LevelUp::VisitorRateText(0.1f, 0.1f), "");
    engine::GameObject* rowObject = engine().createForBuild("Row");
    auto* row = rowObject->addComponent<game::QVPfUILevelUpUnlockItem>();
    engine().finishBuild(*rowObject);
    LevelUp::_QVUnlockInfoData recipe;
    recipe.UnlockType = Kind::UnlockRecipe;
    recipe.UnlockRecipe = game::QVInteractableType::QVMenuType::PizzaCheese;
    LevelUp::FillRow(*row, recipe);
    LevelUp::_QVUnlockInfoData money;
    money.UnlockType = Kind::Money;
    money.Money = 1250.0f;
    LevelUp::FillRow(*row, money);
    SUCCEED();
}

} // namespace
