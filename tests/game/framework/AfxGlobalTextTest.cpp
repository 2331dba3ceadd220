/*
 * Pins down the texts AfxGlobal makes from money, prices, times, levels, percentages and weights,
 * and the digit lists it makes from amounts. Most tests walk a table of inputs and expected
 * results, with cases placed at the borders where rounding, suffix, sign or padding changes. Many
 * inputs are floats, so some expected texts show the limits of float precision and not the decimal
 * written in the table.
 */
#include "engine/text/TextFormat.h"
#include "game/framework/util/AfxGlobal.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using game::AfxGlobal;

using AfxGlobalTextTest = testsupport::EngineTest;

TEST_F(AfxGlobalTextTest, MoneyTextIsWholeUpTo99999ThenShortWithSuffix) {
    struct Case {
        float money;
        const char* text;
    };
    // Whole amounts are cut, not rounded (12.99 gives 12), and negative ones are never shortened
    // here. Above 99999 the text has at most two decimals and a suffix, and it moves to the next
    // suffix early: 999000 is 999K, but 999500 is already 1M. G is the last suffix and stands for
    // 1e24, so 1e27 has to be written as 1000G.
    const Case cases[] = {
        {0.0f, "0"},
        {99999.0f, "99999"},
        {99999.5f, "100K"},
        {100000.0f, "100K"},
        {123456.0f, "123.46K"},
        {999000.0f, "999K"},
        {999500.0f, "1M"},
        {2500000.0f, "2.5M"},
        {-1500.7f, "-1500"},
        {12.99f, "12"},
        {3.0e9f, "3B"},
        {5.0e23f, "500F"},
        {1.0e27f, "1000G"},
        {-1.0e12f, "-999999995904"}, // the float nearest -1e12, written whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxGlobal::MoneyToString(c.money), c.text) << c.money;
    EXPECT_EQ(AfxGlobal::MoneyToString(1.0e30f).back(), 'G') << "anything above the last suffix still uses G";
}

TEST_F(AfxGlobalTextTest, MoneyTextUsesTheLocaleDecimalSeparatorAndPriceTextThePoint) {
    // Comma for decimals and point for groups, the reverse of what prices use, so a price that
    // followed the locale would show up at once.
    engine::TextFormat::setLocaleSeparators({",", "."});
    EXPECT_EQ(AfxGlobal::MoneyToString(123456.0f), "123,46K");
    EXPECT_EQ(AfxGlobal::PriceToString(1234.5f, false, true, true), "$1,234.5");
    EXPECT_EQ(AfxGlobal::PriceToString(12.345f, false, true, false), "$12.35");
}

TEST_F(AfxGlobalTextTest, PriceTextFollowsItsSignAndGroupingFlags) {
    struct Case {
        float price;
        bool plus, minus, comma;
        const char* text;
    };
    // The sign goes before the dollar, and only if its flag is set: -3.2 without the minus flag
    // reads $3.2. Zero, negative zero and NaN share the fixed text $0.0 and get no sign even with
    // both flags on, whereas 0.004 is not zero and merely rounds to $0. Seven significant digits
    // survive, which turns 12345678 into 12,345,680.
    const Case cases[] = {
        {5.0f, false, false, false, "$5"},
        {5.5f, false, false, false, "$5.5"},
        {12.345f, false, false, false, "$12.35"},
        {-3.2f, false, true, false, "-$3.2"},
        {-3.2f, true, false, false, "$3.2"},
        {3.2f, true, true, false, "+$3.2"},
        {1234.5f, false, false, true, "$1,234.5"},
        {1234.5f, false, false, false, "$1234.5"},
        {-1234.5f, false, true, true, "-$1,234.5"},
        {999.5f, false, false, true, "$999.5"},
        {1000.0f, false, false, true, "$1,000"},
        {12345678.0f, false, false, true, "$12,345,680"},
        {0.0f, true, true, true, "$0.0"},
        {-0.0f, false, false, false, "$0.0"},
        {std::numeric_limits<float>::quiet_NaN(), true, false, false, "$0.0"},
        {0.004f, false, false, false, "$0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxGlobal::PriceToString(c.price, c.plus, c.minus, c.comma), c.text)
            << c.price << " plus " << c.plus << " minus " << c.minus << " comma " << c.comma;
}

TEST_F(AfxGlobalTextTest, TimeTextCountsAPartialSecondAsAWholeOne) {
    struct Case {
        double t;
        bool hour, minute;
        const char* text;
    };
    // Seconds are rounded up, but a tiny remainder such as 0.005 is ignored. Without the hour flag
    // the minutes run past 59: 7265.5 becomes 7266 s, which is 121 minutes and 6 seconds. With
    // neither flag only seconds are written, hours do not wrap at 24, and NaN counts as 0.
    const Case cases[] = {
        {0.0, false, false, "00"},          {0.005, false, false, "00"},
        {0.02, false, false, "01"},         {59.2, false, true, "01:00"},
        {3599.0, true, false, "00:59:59"},  {3600.0, true, true, "01:00:00"},
        {7265.5, false, true, "121:06"},    {125.01, false, false, "126"},
        {90000.0, true, false, "25:00:00"}, {std::nan(""), true, false, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxGlobal::TimeToString(c.t, c.hour, c.minute), c.text) << c.t;
    EXPECT_EQ(AfxGlobal::TimeToStringHourMin(32400.0), "09:00");
    // Rounding up comes first here too: 3659.5 becomes 3660 s, exactly 1 h 1 min.
    EXPECT_EQ(AfxGlobal::TimeToStringHourMin(3659.5), "01:01");
    EXPECT_FALSE(AfxGlobal::TimeToString(1e300, true, false).empty())
        << "huge times saturate instead of overflowing";
}

TEST_F(AfxGlobalTextTest, DigitsOfAnAmountPadTheCentsAndDropTrailingZeros) {
    struct Case {
        float val;
        int round;
        std::vector<int> integer, fraction;
    };
    // 12.05 is 12 and 05 cents, so the leading zero of the cents is kept, while the 50 cents of
    // 3.5 shrink to a single 5. An integer part of 0 gives an empty list, not a 0.
    const Case cases[] = {
        {12.05f, 100, {1, 2}, {0, 5}}, {3.5f, 100, {3}, {5}}, {7.0f, 100, {7}, {}},
        {0.25f, 100, {}, {2, 5}},      {0.05f, 5, {}, {5}},   {104.1f, 100, {1, 0, 4}, {1}},
    };
    for (const Case& c : cases) {
        // Both lists start with a leftover digit to show that old content is replaced, not
        // appended to.
        std::vector<int> integer{9}, fraction{9};
        AfxGlobal::SpliteFloatToDigits(c.val, &integer, &fraction, c.round);
        EXPECT_EQ(integer, c.integer) << c.val;
        EXPECT_EQ(fraction, c.fraction) << c.val;
    }
    std::vector<int> untouched{4};
    AfxGlobal::SpliteFloatToDigits(1.5f, &untouched, nullptr, 100);
    EXPECT_EQ(untouched, std::vector<int>{4}) << "a missing list leaves the other alone";
}

TEST_F(AfxGlobalTextTest, SmallTextsOfLevelsPercentAndWeight) {
    EXPECT_EQ(AfxGlobal::LevelNumberToLevelText(12), "LEVEL 12");
    EXPECT_EQ(AfxGlobal::LevelNumberToShortLevelText(3), "LVL.3");
    EXPECT_EQ(AfxGlobal::LevelNumberToChapterText(2), "CHAPTER 2");
    // The flag only switches the letter case of the prefix.
    EXPECT_EQ(AfxGlobal::WeaponPartLevelToString(4, true), "Lv.4");
    EXPECT_EQ(AfxGlobal::WeaponPartLevelToString(4, false), "LV.4");
    EXPECT_EQ(AfxGlobal::NumberToPercent(0.12345f, 2), "12.35 %");
    EXPECT_EQ(AfxGlobal::NumberToPercent(0.12345f, 1), "12.3 %");
    EXPECT_EQ(AfxGlobal::NumberToPercent(0.12945f, 0), "12 %");
    EXPECT_EQ(AfxGlobal::NumberToPercent(12.5f, 2), "1,250.00 %");
    EXPECT_EQ(AfxGlobal::WeightToString(99999.0f), "99999 lb");
    // Tonnes are counted at 2205 lb each: 441000 / 2205 = 200. The next line has 250000 of them,
    // written as 250 kt.
    EXPECT_EQ(AfxGlobal::WeightToString(441000.0f), "200 t");
    EXPECT_EQ(AfxGlobal::WeightToString(2205.0f * 250000.0f), "250 kt");
}
