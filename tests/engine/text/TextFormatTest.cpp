/*
 * Checks the text formatter at two levels: formatNumber applies one pattern to one argument, and
 * formatText fills numbered items in a longer string by the same pattern rules. Most number tests
 * are tables run through expectNumbers in Point mode. Input that cannot be formatted comes back as
 * written, and the tests rely on that instead of on errors. The last tests switch the process-wide
 * locale separators, which a fixture restores after each of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextFormat.h"

namespace {

using engine::DecimalMode;
using engine::FormatArg;
using engine::formatNumber;
using engine::formatText;

struct NumberCase {
    // The argument's type matters as well as its value: a float and a double holding nearly the
    // same number can give different text.
    FormatArg arg;
    const char* pattern;
    const char* expected;
};

void expectNumbers(const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        // The pattern is added to the failure message because every row reports from this same
        // line.
        EXPECT_EQ(formatNumber(DecimalMode::Point, c.arg, c.pattern), c.expected)
            << "pattern \"" << c.pattern << '"';
    }
}

TEST(FormatNumber, GameTextTable) {
    // Floats are first cut to seven significant digits and only then rounded by the pattern.
    // 1.005f is slightly below 1.005 in binary, but seven digits read 1.005, so two decimals give
    // 1.01. 1234567.891f has no digits left for decimals and gives 1,234,568.
    expectNumbers({
        {1234567.891, "#,###,###.##", "1,234,567.89"},
        {1234567.891f, "#,###,###.##", "1,234,568"},
        {12.345f, "0.##", "12.35"},
        {1.005f, "0.##", "1.01"},
        {0.125f, "0.##", "0.13"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {5, "D4", "0005"},
    });
    // A '#' prints nothing for a zero, so only the literal plus sign remains.
    EXPECT_EQ(formatText(DecimalMode::Point, "+{0:#,###}", {0}), "+");
    EXPECT_EQ(formatText(DecimalMode::Point, "{0}", {2.5f}), "2.5");
}

TEST(FormatNumber, CustomDigitPlaceholders) {
    // A '0' forces a digit and a '#' shows one only when it is significant. In "0.#0" the later
    // '0' forces the place before it as well, so 1.5 gives 1.50. The sign is decided after
    // rounding, which is why -0.004 prints as a plain 0.
    expectNumbers({
        {0, "0.##", "0"},         {5.0f, "0.##", "5"},
        {5.5f, "0.##", "5.5"},    {0.05, "0.##", "0.05"},
        {0.005, "0.##", "0.01"},  {-0.004, "0.##", "0"}, // rounds to zero: no sign
        {0.9995f, "0.##", "1"},   {99999.5f / 1000.0f, "0.##", "100"},
        {2.5f, "0.", "3"},        {-2.5f, "0.", "-3"},
        {2.25f, "0.#", "2.3"},    {-2.25f, "0.#", "-2.3"},
        {1.005f, "0.00", "1.01"}, {2.0, "0.00", "2.00"},
        {1.5f, "0.0", "1.5"},     {3.0f, "0.0", "3.0"},
        {12345, "0", "12345"},    {5, "000", "005"},
        {1.5, "0.#0", "1.50"},    {12.5, ".00", "12.50"},
        {0.5, "#.##", ".5"},      {0, "#,###", ""},
        {-0.4, "#", ""},
    });
}

TEST(FormatNumber, CustomGroupingAndScaling) {
    // One comma between placeholders groups the whole integer part in threes, however few
    // placeholders there are. Each comma at the end of the integer part divides by 1000 before
    // rounding: 1234567 with "#,##0," becomes 1234.567 and prints 1,235.
    expectNumbers({
        {1000.0f, "#,###", "1,000"},
        {999.5f, "#,###,###.##", "999.5"},
        {-1234.5f, "#,###,###.##", "-1,234.5"},
        {1234, "#,###", "1,234"},
        {5, "0,000", "0,005"},
        {1e20, "#,###", "100,000,000,000,000,000,000"},
        {std::numeric_limits<std::int64_t>::min(), "#,###", "-9,223,372,036,854,775,808"},
        {1234567, "#,##0,", "1,235"}, // a comma before the point divides by 1000
        {1234567, "0,,", "1"},
        {1234, ",0", "1234"}, // a comma before any placeholder does nothing
    });
}

TEST(FormatNumber, CustomLiteralsAndSections) {
    // Sections are split at semicolons outside quotes: positive, negative, zero. A negative
    // section prints no minus of its own, while an empty section falls back to the first, which
    // does. A value that rounds to zero in the negative section is formatted again as zero: -0.001
    // gives "nil" with three sections and 0.00 with two.
    expectNumbers({
        {-5, "$0", "-$5"},
        {5, "'#'0", "#5"},
        {5, "\"0.0\" 0", "0.0 5"},
        {5, "\\#0", "#5"},
        {5, "0 'open", "5 open"},
        {5, "abc", "abc"},
        {5, "0%", "5%"}, // not interpreted
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {-0.001, "0.00;(0.00);nil", "nil"},
        {-0.001, "0.00;(0.00)", "0.00"},
        {0, "0;(0);", "0"},
        {-5, "0;;zero", "-5"},
        {5, "';'0;x", ";5"},
    });
}

TEST(FormatNumber, StandardPatterns) {
    // The number after D is a minimum digit count without the sign, so D20 adds one zero to a
    // 19-digit value. After N and F it is the exact number of decimals, two when left out.
    expectNumbers({
        {5, "D", "5"},
        {0, "D", "0"},
        {0, "D2", "00"},
        {123, "D2", "123"},
        {5, "d3", "005"},
        {std::numeric_limits<std::int64_t>::min(), "D20", "-09223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "D", "18446744073709551615"},
        {1234.5678f, "N2", "1,234.57"},
        {1234567, "N0", "1,234,567"},
        {-1234567.5, "N1", "-1,234,567.5"},
        {0.5, "N1", "0.5"},
        {5, "N", "5.00"},
        {5, "F2", "5.00"},
        {12.345f, "F2", "12.35"},
        {0.05f, "F1", "0.1"},
        {2.5, "F0", "3"},
        {0.001, "F5", "0.00100"},
        {-0.001, "F2", "0.00"},
        {1234.5, "F", "1234.50"},
        {1.25, "f1", "1.3"},
        {3.14159, "F12", "3.141590000000"},
    });
}

TEST(FormatNumber, GeneralFormKeepsSevenOrFifteenDigits) {
    // An empty pattern gives the shortest form within seven digits for a float and fifteen for a
    // double. The exponent form starts when the integer part needs more digits than that, or below
    // 0.0001. Integers keep every digit. Booleans, text and non-finite values ignore the pattern.
    expectNumbers({
        {2.5f, "", "2.5"},
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.3333333"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {0.1 + 0.2, "", "0.3"},
        {1234567.0f, "", "1234567"},
        {1234568.5f, "", "1234569"}, // an exact tie at the eighth digit goes away from zero
        {12345678.0f, "", "1.234568E+07"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {-1.5e-10f, "", "-1.5E-10"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1e100, "", "1E+100"},
        {-0.0f, "", "0"},
        {-42, "", "-42"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {std::numeric_limits<float>::infinity(), "0.##", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "N2", "-Infinity"},
        {true, "", "True"},
        {false, "0.00", "False"},
        {"text", "0.00", "text"},
    });
    EXPECT_EQ(engine::toString(DecimalMode::Point, 1.1f), "1.1");
    EXPECT_EQ(engine::toString(DecimalMode::Point, 1.1), "1.1");
    // Widening to double raises the limit to fifteen digits, which exposes the float's binary
    // error.
    EXPECT_EQ(engine::toString(DecimalMode::Point, static_cast<double>(1.1f)), "1.10000002384186");
}

TEST(FormatNumber, PatternThatCannotFormatIsReturnedAsWritten) {
    // A letter with an optional number is read as a standard pattern, so an unsupported letter is
    // not treated as literal text the way "abc" is. D takes integers only, and a count above 99 is
    // refused.
    expectNumbers({
        {2.5f, "D2", "D2"},
        {2.5, "D", "D"},
        {5, "X2", "X2"},
        {5, "G", "G"},
        {5, "D100", "D100"},
        {5, "N99999999999999999999", "N99999999999999999999"},
    });
    // The largest accepted count: 98 zeros and the digit make 99.
    EXPECT_EQ(formatNumber(DecimalMode::Point, 5, "D99"), std::string(98, '0') + "5");
}

TEST(FormatText, FillsItemsInAnyOrder) {
    EXPECT_EQ(formatText(DecimalMode::Point, "{0:D2}:{1:D2}:{2:D2}", {0, 59, 59}), "00:59:59");
    EXPECT_EQ(formatText(DecimalMode::Point, "{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(
        formatText(DecimalMode::Point, "Cleared {0} successfully. {1} gold", {std::string("Stage 1"), 250}),
        "Cleared Stage 1 successfully. 250 gold");
    EXPECT_EQ(formatText(DecimalMode::Point, "{0:0.0} /{1:0.0}  L", {1.5f, 3.0f}), "1.5 /3.0  L");
    // The minus here is literal text in front of the item; the argument is positive.
    EXPECT_EQ(formatText(DecimalMode::Point, "-${0:#,###,###.##}", {1234.5f}), "-$1,234.5");
    EXPECT_EQ(formatText(DecimalMode::Point, "{0:N2} %", {12.345f}), "12.35 %");
    // A space after the index is accepted, while one before it makes the item malformed, as the
    // table of malformed items shows.
    EXPECT_EQ(formatText(DecimalMode::Point, "{0 }", {5}), "5");
    // An empty pattern after the colon means the general form.
    EXPECT_EQ(formatText(DecimalMode::Point, "{0:}", {2.5}), "2.5");
    EXPECT_EQ(formatText(DecimalMode::Point, "", {5}), "");
    EXPECT_EQ(formatText(DecimalMode::Point, "no items", {}), "no items");
}

TEST(FormatText, BracesEscapeByDoubling) {
    EXPECT_EQ(formatText(DecimalMode::Point, "{{0}}", {5}), "{0}");
    // The first two braces make one literal brace and the third opens the item.
    EXPECT_EQ(formatText(DecimalMode::Point, "{{{0}}}", {5}), "{5}");
    EXPECT_EQ(formatText(DecimalMode::Point, "{0:0}}}", {5}), "5}");
    // Doubling applies inside an item's pattern too: the quoted pair reaches the number pattern as
    // a single literal brace.
    EXPECT_EQ(formatText(DecimalMode::Point, "{0:'{{'0}", {5}), "{5");
}

TEST(FormatText, MalformedOrUnfilledItemsStayAsWritten) {
    // The whole item stays, braces included, whereas formatNumber alone returns just the pattern.
    // One bad item does not stop the others: with a single argument, {1} stays and {0} is still
    // filled.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{1}", "{1}"},
        {"a {1} b {0}", "a {1} b 2.5"},
        {"{0:D2}", "{0:D2}"}, // D of a float
        {"{0:X4}", "{0:X4}"},
        {"{0:a}}b{c}", "{0:a}}b{c}"},
        {"{0", "{0"},
        {"{0:0.##", "{0:0.##"},
        {"{", "{"},
        {"}", "}"},
        {"x}y", "x}y"},
        {"{a}", "{a}"},
        {"{ 0}", "{ 0}"},
        {"{-1}", "{-1}"},
        {"{0,5}", "{0,5}"},
        {"{0:{}", "{0:{}"},
        {"{99999999999999999999999}", "{99999999999999999999999}"},
    };
    for (const auto& [composite, expected] : cases) {
        EXPECT_EQ(formatText(DecimalMode::Point, composite, {2.5f}), expected) << composite;
    }
}

TEST(FormatText, BuildsFromARuntimeArgumentList) {
    const std::vector<FormatArg> args = {"Oven", 3};
    EXPECT_EQ(formatText(DecimalMode::Point, "{0} x{1}", args), "Oven x3");
}

class LocaleDecimal : public testing::Test {
protected:
    // The separators are static state that outlives a test, so they are put back to the defaults
    // here, even after a failed assertion.
    void TearDown() override { engine::TextFormat::setLocaleSeparators({}); }
};

TEST_F(LocaleDecimal, BothModesAgreeUntilALocaleIsSet) {
    EXPECT_EQ(engine::TextFormat::localeSeparators().decimalSeparator, ".");
    EXPECT_EQ(engine::TextFormat::localeSeparators().groupSeparator, ",");
    EXPECT_EQ(formatNumber(DecimalMode::Locale, 1234567.891, "#,###,###.##"), "1,234,567.89");
    EXPECT_EQ(formatText(DecimalMode::Locale, "{0}", {2.5f}), "2.5");
}

TEST_F(LocaleDecimal, LocaleModeUsesTheLocaleSeparatorsAndPointModeDoesNot) {
    // The decimal separator comes first and the group separator second, so this swaps the usual
    // pair.
    engine::TextFormat::setLocaleSeparators({",", "."});
    EXPECT_EQ(formatNumber(DecimalMode::Locale, 1234567.891, "#,###,###.##"), "1.234.567,89");
    EXPECT_EQ(formatNumber(DecimalMode::Locale, 1234.5, "N2"), "1.234,50");
    EXPECT_EQ(formatNumber(DecimalMode::Locale, 123.456f, "0.##"), "123,46");
    EXPECT_EQ(formatText(DecimalMode::Locale, "{0}K", {2.5f}), "2,5K");
    EXPECT_EQ(formatNumber(DecimalMode::Locale, 12345678.0f, ""), "1,234568E+07");
    EXPECT_EQ(formatNumber(DecimalMode::Point, 1234567.891, "#,###,###.##"), "1,234,567.89");

    // The group separator is a string, not one character, so it may take several bytes in UTF-8.
    // Passing settings directly formats with them without touching the shared locale.
    const engine::TextFormatSettings french{",", "\xE2\x80\xAF"};
    // The literal is split because a hex escape takes in every hex digit after it, and 234 would
    // otherwise become part of the last byte.
    EXPECT_EQ(formatText(french, "{0:N1}", {1234.5f}), "1\xE2\x80\xAF"
                                                       "234,5");
    engine::TextFormat::setLocaleSeparators(french);
    EXPECT_EQ(formatNumber(DecimalMode::Locale, 1234.5f, "N1"), "1\xE2\x80\xAF"
                                                                "234,5");
}

} // namespace
