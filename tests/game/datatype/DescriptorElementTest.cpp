/*
 * Checks the static lookups of DescriptorElement against literal values, so a changed enum number,
 * table entry or list order shows up as a failed expectation. The first three tests call the
 * functions with no set-up. The last one constructs an engine::Engine first and keeps it in scope
 * while the random pickers run.
 */
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVNPCAnimType.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <set>

using namespace game;
using D = DescriptorElement;
using Staff = D::QVStaffType;

TEST(DescriptorElement, StaffRanges) {
    EXPECT_TRUE(D::Staff_IsTypeADStaff(static_cast<Staff>(700)));
    // The end marker is exclusive: 700 counts as AD staff, but ADStaff_End does not and has kind
    // None.
    EXPECT_FALSE(D::Staff_IsTypeADStaff(Staff::ADStaff_End));
    EXPECT_EQ(D::StaffKindOf(Staff::ADStaff_End), D::QVStaffKind::None);
    EXPECT_EQ(D::StaffKindOf(Staff::Chef3), D::QVStaffKind::Chef);
    EXPECT_EQ(D::StaffKindOf(Staff::StockClerk1), D::QVStaffKind::StockClerk);
    EXPECT_TRUE(D::Staff_NeedReadyPoint(Staff::None));
    EXPECT_FALSE(D::Staff_NeedReadyPoint(Staff::Chef6));
    EXPECT_EQ(D::GetAllStaffTypes().size(), 18u);
    // Comparing addresses requires one shared list returned by reference; a rebuilt copy would not
    // do.
    EXPECT_EQ(&D::GetAllStaffTypes(), &D::GetAllStaffTypes());
    // The argument only selects the enum type: passing None still resolves 203 to Chef3. A number
    // without a name, such as 777, comes back as its decimal text.
    EXPECT_EQ(D::NamesOf(Staff::None).NameOf(203), "Chef3");
    EXPECT_EQ(D::NamesOf(Staff::None).NameOf(777), "777");
}

TEST(DescriptorElement, Cash) {
    const auto& cash = D::GetAllCashTypes();
    EXPECT_EQ(cash.front(), D::QVCashType::Bill_50);
    EXPECT_EQ(cash.back(), D::QVCashType::Cent_1);
    EXPECT_EQ(cash.size(), 10u);
    EXPECT_EQ(D::CashStringOf(D::QVCashType::Cent_1), "¢ 1");
    EXPECT_EQ(D::CashStringOf(D::QVCashType::Bill_20), "$ 20");
    EXPECT_EQ(D::CashStringOf(D::QVCashType::Bill_Begin), "");
    EXPECT_EQ(D::CashAmountOfInCent(D::QVCashType::Bill_5), 500);
    EXPECT_FLOAT_EQ(D::CashAmountOf(D::QVCashType::Cent_25), 0.25f);
}

TEST(DescriptorElement, LookupsAndLists) {
    // Starting at -1 proves that both outputs are written, even a zero. The second call must also
    // overwrite the 20 left by the first.
    float money = -1;
    int energy = -1;
    D::GetValueOfShopItem(D::QVShopItem::MoneyPackRV, money, energy);
    EXPECT_EQ(money, 20.0f);
    EXPECT_EQ(energy, 0);
    D::GetValueOfShopItem(D::QVShopItem::BonusDaily, money, energy);
    EXPECT_EQ(money, 0.0f);
    EXPECT_EQ(energy, 0);
    EXPECT_EQ(D::GetEnvironmentTypeOf(-3), D::QVEnvironmentType::Environment1);
    EXPECT_EQ(static_cast<int>(D::GetEnvironmentTypeOf(12)), 102);
    EXPECT_EQ(D::NextMapOf(D::QVMapType::Map1), D::QVMapType::None);
    EXPECT_EQ(D::GetNextEnvironment(7), D::QVMapType::Map1);
    EXPECT_EQ(D::AnimDurationOf(static_cast<int>(QVNPCAnimType::Customer_Walk)), 0.0f);
    EXPECT_FLOAT_EQ(D::AnimDurationOf(static_cast<int>(QVNPCAnimType::Customer_WaitMenu_Idle3)), 13.333f);
    EXPECT_EQ(D::GetAllThemeTypes().size(), 7u);
    EXPECT_EQ(D::TargetOfDailyQuest(D::QVDailyQuestType::CompleteAllQuest), 7.0f);
    EXPECT_TRUE(D::IsOrderAppServiceExpansionPack(D::QVOrderAppServiceType::StaffPack));
    EXPECT_FALSE(D::IsOrderAppServiceExpansionPack(D::QVOrderAppServiceType::CleanupEmptyBox));
}

TEST(DescriptorElement, RandomPicksCoverTheirListsFromThePinnedStream) {
    engine::Engine e(testsupport::EngineTest::defaultSettings());
    std::set<int> customers, cars;
    for (int i = 0; i < 400; ++i) {
        customers.insert(static_cast<int>(D::GetRandomCustomerType()));
        cars.insert(static_cast<int>(D::GetRandomCustomerCarType()));
        EXPECT_EQ(D::GetRandomAvata(), D::QVAvataType::Avata1);
    }
    // Set equality fails on a missing type as well as an unexpected one. With 400 even draws over
    // six types, a gap would be vanishingly unlikely.
    EXPECT_EQ(customers, (std::set<int>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(cars, (std::set<int>{201, 202, 203, 204}));
}
