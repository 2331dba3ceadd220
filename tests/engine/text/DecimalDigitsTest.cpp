/*
 * Checks that DecimalDigits turns a binary or integer number into a short string of decimal digits
 * plus a scale and a sign, so that the value reads 0.digits times ten to the scale. A
 * value-parameterized suite runs one body over a table of doubles, where rounding works on the
 * exact binary value. The plain tests below it cover integers and a second rounding with roundAt,
 * which changes the number in place.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <ostream>

#include "engine/text/DecimalDigits.h"

namespace {

using engine::DecimalDigits;

struct BinaryCase {
    double value;
    int significantDigits;
    // Leading and trailing zeros are not kept, so zero is the empty string.
    const char* digits;
    // Places the point before the first digit: 2.675 to three digits is "267" with scale 1, or
    // 0.267 times ten.
    int scale;
    bool negative;
};

void PrintTo(const BinaryCase& c, std::ostream* os) {
    *os << std::setprecision(17) << c.value << " to " << c.significantDigits << " digits";
}

class DecimalDigitsFromBinary : public testing::TestWithParam<BinaryCase> {};

TEST_P(DecimalDigitsFromBinary, RoundsTheExactValueHalfAwayFromZero) {
    const BinaryCase& c = GetParam();
    const DecimalDigits number = DecimalDigits::fromBinary(c.value, c.significantDigits);
    EXPECT_EQ(number.digits(), c.digits);
    EXPECT_EQ(number.scale(), c.scale);
    EXPECT_EQ(number.negative(), c.negative);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalDigitsFromBinary,
    testing::Values(
        // An exact tie goes away from zero, not to even.
        BinaryCase{0.125, 2, "13", 0, false}, BinaryCase{-0.125, 2, "13", 0, true},
        // Just below a tie: the correctly rounded next digit reads 5, the exact expansion does not.
        BinaryCase{0.12499999999999999, 2, "12", 0, false}, BinaryCase{2.675, 3, "267", 1, false},
        // The float widened to double keeps its binary error; seven digits hide it.
        BinaryCase{static_cast<double>(1.005f), 7, "1005", 1, false},
        BinaryCase{static_cast<double>(1234567.891f), 7, "1234568", 7, false},
        BinaryCase{0.1 + 0.2, 15, "3", 0, false}, BinaryCase{999.9999999999999, 15, "1", 4, false},
        BinaryCase{0.0, 7, "", 0, false}, BinaryCase{-0.0, 7, "", 0, false},
        BinaryCase{std::numeric_limits<double>::quiet_NaN(), 7, "", 0, false},
        BinaryCase{std::numeric_limits<double>::denorm_min(), 15, "494065645841247", -323, false},
        BinaryCase{std::numeric_limits<double>::max(), 15, "179769313486232", 309, false}));

TEST(DecimalDigits, IntegersKeepEveryDigitWithoutTrailingZeros) {
    const DecimalDigits number = DecimalDigits::fromInteger(true, 1200);
    // 1200 becomes 0.12 times ten to the fourth: the dropped zeros survive only in the scale.
    EXPECT_EQ(number.digits(), "12");
    EXPECT_EQ(number.scale(), 4);
    EXPECT_TRUE(number.negative());
    EXPECT_TRUE(DecimalDigits::fromInteger(true, 0).isZero());
    EXPECT_FALSE(DecimalDigits::fromInteger(true, 0).negative());
}

TEST(DecimalDigits, RoundingCarriesAndRoundingToZeroDropsTheSign) {
    DecimalDigits carried = DecimalDigits::fromInteger(false, 9995);
    // Keeps three of the four digits; the dropped 5 carries through 999, leaving "1", and the
    // scale grows from 4 to 5.
    carried.roundAt(3);
    EXPECT_EQ(carried.digits(), "1");
    EXPECT_EQ(carried.scale(), 5);

    DecimalDigits small = DecimalDigits::fromBinary(-0.004, 15);
    // The scale here is -2, so the position is 0 and no digit is kept; the 4 rounds down to zero.
    small.roundAt(small.scale() + 2); // two decimals
    EXPECT_TRUE(small.isZero());
    EXPECT_FALSE(small.negative());
    EXPECT_EQ(small.scale(), 0);

    DecimalDigits half = DecimalDigits::fromBinary(0.005, 15);
    // Position 0 again, but the dropped 5 rounds up and creates a digit: 0.1 times ten to the -1,
    // or 0.01.
    half.roundAt(half.scale() + 2);
    EXPECT_EQ(half.digits(), "1");
    EXPECT_EQ(half.scale(), -1);
}

} // namespace
