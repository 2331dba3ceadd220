/*
 * Rounds money amounts to whole cents and compares two prices by the cent.
 */
#include "game/framework/util/AfxGlobal.h"

#include <gtest/gtest.h>

using game::AfxGlobal;

// A tie of 2.5 cents goes down to 2, while 3.5 goes up to 4.
TEST(AfxGlobal, RoundMoneyTiesGoToEvenCent) {
    EXPECT_FLOAT_EQ(AfxGlobal::RoundMoney(0.025f), 0.02f);
    EXPECT_FLOAT_EQ(AfxGlobal::RoundMoney(0.035f), 0.04f);
    EXPECT_FLOAT_EQ(AfxGlobal::RoundMoney(1.005f), 1.00f);
    EXPECT_FLOAT_EQ(AfxGlobal::RoundMoney(0.135f), 0.14f);
    EXPECT_FLOAT_EQ(AfxGlobal::RoundMoney(-0.025f), -0.02f);
}

TEST(AfxGlobal, PricesAreSameWhenTheirCentsAgree) {
    EXPECT_TRUE(AfxGlobal::IsTwoPriceSame(1.004f, 1.0f));
    EXPECT_FALSE(AfxGlobal::IsTwoPriceSame(1.01f, 1.0f));
}
