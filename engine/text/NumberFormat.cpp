/*
 * Turns one argument into text by choosing between a general form, the standard letter patterns
 * and a custom pattern. Text and bools are answered at once; a number goes through digitsOf into a
 * decimal digit string, which the formatters then round and lay out. NaN and infinities have no
 * digits, so nonFiniteText must catch them before digitsOf is called. An empty optional travels up
 * to the caller when a standard pattern does not fit the argument.
 */
#include "engine/text/NumberFormat.h"

#include <cmath>

#include "engine/text/CustomNumberFormat.h"
#include "engine/text/DecimalDigits.h"

namespace engine {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

struct StandardSpec {
    char letter = '\0'; // upper case
    int precision = -1; // -1 when left out
};

bool isAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
bool isAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A letter followed only by digits. The precision saturates above kMaxPrecision so that the caller can
// refuse it without overflow.
std::optional<StandardSpec> parseStandard(std::string_view pattern) {
    if (pattern.empty() || !isAsciiLetter(pattern[0])) return std::nullopt;
    StandardSpec standard;
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case, 'f' (0x66) into 'F'
    // (0x46); this relies on the letter test above.
    standard.letter = static_cast<char>(pattern[0] & ~0x20);
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        if (!isAsciiDigit(pattern[i])) return std::nullopt;
        // A missing precision counts as 0 once the first digit arrives. With "F1234" the value
        // goes 1, 12, 100, 100: past 99 it is clamped to 100 at every further digit.
        const int precision = (standard.precision < 0 ? 0 : standard.precision) * 10 + (pattern[i] - '0');
        standard.precision =
            precision > NumberFormat::kMaxPrecision ? NumberFormat::kMaxPrecision + 1 : precision;
    }
    return standard;
}

DecimalDigits digitsOf(const FormatArg& arg) {
    switch (arg.kind()) {
    case FormatArg::Kind::Signed: {
        const std::int64_t value = arg.signedValue();
        // Negating in unsigned arithmetic keeps the smallest int64 exact.
        const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
        return DecimalDigits::fromInteger(value < 0, magnitude);
    }
    case FormatArg::Kind::Unsigned:
        return DecimalDigits::fromInteger(false, arg.unsignedValue());
    case FormatArg::Kind::Float:
        return DecimalDigits::fromBinary(arg.floatingValue(), DecimalDigits::kFloatDigits);
    case FormatArg::Kind::Double:
        return DecimalDigits::fromBinary(arg.floatingValue(), DecimalDigits::kDoubleDigits);
    // Bool and Text are answered in format() before they get here.
    default:
        return {};
    }
}

std::optional<std::string> nonFiniteText(const FormatArg& arg) {
    if (!arg.isFloatingPoint() || std::isfinite(arg.floatingValue())) return std::nullopt;
    if (std::isnan(arg.floatingValue())) return std::string("NaN");
    return std::string(arg.floatingValue() < 0 ? "-Infinity" : "Infinity");
}

std::string sign(const DecimalDigits& number) {
    return number.negative() ? "-" : "";
}

// "Dn": the integer with at least n digits.
std::string formatDecimal(const DecimalDigits& number, int minDigits) {
    std::string digits = number.digits();
    // The digit string has no trailing zeros, so the scale restores them: 1200 is "12" with scale
    // 4. Zero has no digits at all and gets its single "0" from the minimum width of 1.
    digits.resize(static_cast<std::size_t>(number.scale()), '0');
    const std::size_t width = minDigits > 1 ? static_cast<std::size_t>(minDigits) : 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return sign(number) + digits;
}

// "Fn" and "Nn": exactly n decimals.
std::string formatFixed(DecimalDigits number, int decimals, bool grouping,
                        const TextFormatSettings& separators) {
    // Rounding comes before anything is written, since it can change the scale and drop the sign:
    // -0.001 with 2 decimals becomes unsigned zero, "0.00". 0.005 has scale -2, so the count is 0
    // and the 5 rounds up to a 1 with scale -1, giving "0.01".
    number.roundAt(number.scale() + decimals);
    const std::string& digits = number.digits();
    std::size_t next = 0;
    auto nextDigit = [&] { return next < digits.size() ? digits[next++] : '0'; };

    std::string out = sign(number);
    if (number.scale() <= 0) out += '0';
    for (int position = number.scale(); position > 0; --position) {
        out += nextDigit();
        // Seven integer digits put separators after positions 7 and 4, as in 1,234,567; position 1
        // gets none.
        if (grouping && position > 1 && (position - 1) % kGroupSize == 0) out += separators.groupSeparator;
    }
    if (decimals > 0) out += separators.decimalSeparator;
    for (int position = 0; position > -decimals; --position) {
        // A negative scale means zeros between the point and the first digit; they are written
        // without consuming a digit.
        out += position > number.scale() ? '0' : nextDigit();
    }
    return out;
}

std::string exponentText(int exponent) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

// The empty pattern: every significant digit, in scientific form when the number is very large or small.
std::string formatGeneral(const DecimalDigits& number, int maxDigits, const TextFormatSettings& separators) {
    // The exponent is scale - 1. With 7 digits, 1234567 has scale 7 and is written out, while
    // 10000000 has scale 8 and is not; 0.0001 (scale -3) stays plain while 0.00001 (scale -4)
    // becomes "1E-05".
    const bool scientific = number.scale() > maxDigits || number.scale() < -3;
    const std::string& digits = number.digits();
    const int pointPos = scientific ? 1 : number.scale();

    std::string out = sign(number);
    if (pointPos <= 0) out += '0';
    for (int i = 0; i < pointPos; ++i)
        out += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    if (static_cast<int>(digits.size()) > pointPos) {
        out += separators.decimalSeparator;
        if (pointPos < 0) out.append(static_cast<std::size_t>(-pointPos), '0');
        out.append(digits, static_cast<std::size_t>(pointPos < 0 ? 0 : pointPos));
    }
    if (scientific) out += exponentText(number.scale() - 1);
    return out;
}

std::optional<std::string> formatStandard(const FormatArg& arg, const StandardSpec& standard,
                                          const TextFormatSettings& separators) {
    // These checks precede the NaN test, so a pattern that does not fit is refused whatever the
    // value is.
    if (standard.precision > NumberFormat::kMaxPrecision) return std::nullopt;
    if (standard.letter == 'D' && !arg.isInteger()) return std::nullopt;
    if (standard.letter != 'D' && standard.letter != 'F' && standard.letter != 'N') return std::nullopt;
    if (auto text = nonFiniteText(arg)) return text;

    const DecimalDigits number = digitsOf(arg);
    if (standard.letter == 'D') return formatDecimal(number, standard.precision);
    const int decimals = standard.precision < 0 ? kDefaultDecimals : standard.precision;
    return formatFixed(number, decimals, standard.letter == 'N', separators);
}

} // namespace

std::optional<std::string> NumberFormat::format(const FormatArg& arg, std::string_view pattern,
                                                const TextFormatSettings& separators) {
    switch (arg.kind()) {
    case FormatArg::Kind::Text:
        return std::string(arg.textValue());
    case FormatArg::Kind::Bool:
        return std::string(arg.boolValue() ? "True" : "False");
    default:
        break;
    }
    if (pattern.empty()) {
        if (auto text = nonFiniteText(arg)) return text;
        const DecimalDigits number = digitsOf(arg);
        if (arg.isInteger()) return formatDecimal(number, 0);
        const int maxDigits =
            arg.kind() == FormatArg::Kind::Float ? DecimalDigits::kFloatDigits : DecimalDigits::kDoubleDigits;
        return formatGeneral(number, maxDigits, separators);
    }
    // A pattern of one letter and digits ends here even when the letter is unknown: "X2" yields no
    // text and is not tried as a custom pattern.
    if (auto standard = parseStandard(pattern)) return formatStandard(arg, *standard, separators);
    if (auto text = nonFiniteText(arg)) return text;
    return CustomNumberFormat::format(digitsOf(arg), pattern, separators);
}

} // namespace engine
