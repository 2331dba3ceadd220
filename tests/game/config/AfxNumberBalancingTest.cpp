/*
 * Pins the balancing formulas to worked numbers, from upgrade experience and tips to delivery
 * time, change limits and level rewards. The calls are static, and the state they share here is
 * the source of random values, which one test replaces and then removes. The tests with fixed tips
 * count on the default source.
 */
#include "game/config/AfxNumberBalancing.h"
#include "game/datatype/DescriptorElement.h"

#include <gtest/gtest.h>

using namespace game;
using B = AfxNumberBalancing;
using D = DescriptorElement;
using QVType = QVInteractableType::QVType;

TEST(AfxNumberBalancing, StoreLevelExperience) {
    // Level 1 and anything below it cost nothing; a negative level does not give a negative
    // amount.
    for (int level : {-3, 0, 1})
        EXPECT_EQ(B::StoreLevel_GetExpToStoreUpgrade(level), 0.0f);
    EXPECT_EQ(B::StoreLevel_GetExpToStoreUpgrade(2), 600.0f);
    EXPECT_EQ(B::StoreLevel_GetExpToStoreUpgrade(10), 1400.0f);
    EXPECT_EQ(B::StoreLevel_GetExpFromCheckoutCount(3), 300.0f);
}

TEST(AfxNumberBalancing, TipsAreRoundedToCents) {
    // A small bill is lifted to a tip of 1, while a fifth of 12.34 is 2.468 and rounds to 2.47.
    EXPECT_FLOAT_EQ(B::GetTipOnTable(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(B::GetTipOnTable(12.34f), 2.47f);
    // The cashier-desk tip is half the table tip, kept with its half cent.
    EXPECT_FLOAT_EQ(B::GetTipOnCashierDeak(12.34f), 1.235f);
    EXPECT_FLOAT_EQ(B::GetTipOnCashierDeak(8.85f), 0.885f);
    EXPECT_FLOAT_EQ(B::GetTipOnCashierDeak(0.0f), 0.5f);
    EXPECT_EQ(B::GetDeliveryTipOf(0.0f), 0.0f);
}

TEST(AfxNumberBalancing, TipsDrawFromTheRandomSource) {
    int draws = 0;
    B::SetRandomValueSource([&] {
        ++draws;
        return 1.0f;
    });
    B::GetTipOnTable(10.0f);
    B::GetTipOnTable(0.0f);
    // Only the bill of 10 drew a value; a bill of zero draws none.
    EXPECT_EQ(draws, 1);
    EXPECT_FLOAT_EQ(B::GetDeliveryTipOf(10.0f), 2.4f); // 2 at the full factor of 1.2
    EXPECT_EQ(draws, 3);
    // The lambda holds draws by reference, so it must be removed before this test returns.
    B::SetRandomValueSource({});
}

TEST(AfxNumberBalancing, DeliveryDuration) {
    const std::vector<QVType> one(1, QVType::ContainerBox_Cheese), two(2, QVType::ContainerBox_Cheese),
        many(45, QVType::ContainerBox_Cheese);
    EXPECT_EQ(B::CalculateDeliveryDuration(100.0f, &one), 100.0f);
    EXPECT_EQ(B::CalculateDeliveryDuration(100.0f, nullptr), 100.0f);
    // The second box saves 13.33. At that rate 45 boxes would go far below zero, so the saving
    // cannot stay linear; the result there is 40.
    EXPECT_NEAR(B::CalculateDeliveryDuration(100.0f, &two), 86.67f, 0.01f);
    EXPECT_NEAR(B::CalculateDeliveryDuration(100.0f, &many), 40.0f, 1e-4f);
}

TEST(AfxNumberBalancing, AllowableChange) {
    EXPECT_FLOAT_EQ(B::AllowableMaxChangeInCashPayment(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(B::AllowableMaxChangeInCashPayment(10, 10), 13.0f);
    // The numbers fit the change due plus 1.3 times the bill: 8 + 15.6 = 23.6. For 40 and 50 that
    // would be 62, and the result is held at 40.
    EXPECT_FLOAT_EQ(B::AllowableMaxChangeInCashPayment(12, 20), 23.6f);
    EXPECT_FLOAT_EQ(B::AllowableMaxChangeInCashPayment(40, 50), 40.0f);
}

TEST(AfxNumberBalancing, LevelGameRewards) {
    EXPECT_EQ(B::GetBonusGemLevelClear(-5), 2.0f);
    EXPECT_EQ(B::GetBonusGemLevelClear(9), 2.0f);
    EXPECT_EQ(B::GetBonusGemLevelClear(10), 3.0f);
    EXPECT_EQ(B::PriceOf(D::QVSpecialItemType::End), 0);
    EXPECT_EQ(B::PriceOf(D::QVSpecialItemType::EmptyValetSpace), 150);
    EXPECT_EQ(B::UnlockLevelIndexOf(D::QVSpecialItemType::ShufflePassenger), 29);
    EXPECT_EQ(B::GetBonusMultiplierForDifficulty(D::QVLevelDifficulty::VeryHard), 3.0f);
    EXPECT_EQ(B::GetBonusMultiplierForDifficulty(D::QVLevelDifficulty::Normal), 1.0f);
    EXPECT_EQ(B::RewardMoneyForStoreLevelUpgrade(4), 70.0f);
    EXPECT_FLOAT_EQ(B::_CalculateFinalValueOfEquipment(10, 3, 0.5f, 3, 1.0f), 80.0f);
}
