/*
 * Checks roundHalfToEven on single-precision floats, first directly and then as the middle step of
 * rounding an amount to cents. Inputs next to a tie, large values and non-finite values share the
 * first test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/Rounding.h"

namespace {

using engine::roundHalfToEven;

TEST(RoundHalfToEven, TiesGoToTheEvenInteger) {
    const std::pair<float, float> cases[] = {
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-2.5f, -2.0f},
        {-3.5f, -4.0f},
        {0.5f, 0.0f},
        {2.4999998f, 2.0f},
        {2.5000002f, 3.0f},
        {-0.6f, -1.0f},
        {7.0f, 7.0f},
        {8388607.5f, 8388608.0f},
        {16777216.0f, 16777216.0f},
        {1e30f, 1e30f},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfToEven(value), expected) << value;
    // Equality treats -0 and +0 as the same, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(roundHalfToEven(-0.3f)));
    EXPECT_TRUE(std::isnan(roundHalfToEven(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(roundHalfToEven(-std::numeric_limits<float>::infinity()),
              -std::numeric_limits<float>::infinity());
}

// The product is itself rounded to a float before the tie is judged, so the expected cents depend
// on single precision.
float roundMoney(float money) {
    return roundHalfToEven(money * 100.0f) / 100.0f;
}

TEST(RoundHalfToEven, RoundsMoneyToCentsInSinglePrecision) {
    EXPECT_EQ(roundMoney(0.025f), 0.02f); // product exactly 2.5
    EXPECT_EQ(roundMoney(0.035f), 0.04f); // exactly 3.5
    EXPECT_EQ(roundMoney(1.005f), 1.0f);  // exactly 100.5
    EXPECT_EQ(roundMoney(0.135f), 0.14f); // just above 13.5
    EXPECT_EQ(roundMoney(-0.135f), -0.14f);
}

} // namespace
