#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"
#include "engine/text/TextFormatSettings.h"

namespace engine {

// Turns one argument into text by a pattern, as a format item "{0:pattern}" does.
//
// - An empty pattern gives the general form: integers in full; a float with at most 7 and a double with at
//   most 15 significant digits, trailing zeros dropped, in scientific form ("1.234568E+07", "1E-05") when the
//   exponent is 7 (15) or more, or -5 or less. Text prints as is and bool as "True"/"False", whatever the
//   pattern.
// - A letter followed only by digits is a standard pattern: "Dn" (integers only) pads to n digits; "Fn"
//   fixes n decimals, "Nn" also groups thousands; n may be left out (D: no padding, F and N: 2 decimals)
//   and is at most kMaxPrecision. The letter's case does not matter.
// - Anything else is a custom pattern (CustomNumberFormat).
// A float is first rounded to 7 significant digits, a double to 15; the pattern then rounds that digit
// string half away from zero. NaN and infinities print as "NaN", "Infinity" and "-Infinity".
class NumberFormat {
public:
    static constexpr int kMaxPrecision = 99;

    // No text for a pattern that cannot format the argument: an unknown standard letter, a precision above
    // kMaxPrecision, or "D" of a float or double.
    static std::optional<std::string> format(const FormatArg& arg, std::string_view pattern,
                                             const TextFormatSettings& separators);
};

} // namespace engine
