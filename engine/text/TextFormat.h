#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"
#include "engine/text/TextFormatSettings.h"

namespace engine {

// Composite and numeric text formatting, the way every money, price and time text is written.
//
// A composite text holds literal text and format items "{index}" or "{index:pattern}"; "{{" and "}}" stand
// for single braces, also inside a pattern. Spaces may follow the index. An item whose argument is missing
// or whose pattern cannot format its argument is left in the text as written, and a brace that starts no
// well-formed item is copied as is: formatting never fails. Patterns are described in NumberFormat.h and
// CustomNumberFormat.h.
//
//     formatText(DecimalMode::Point, "{0:D2}:{1:D2}", {minutes, seconds});  // "04:07"
//     formatNumber(DecimalMode::Point, 1234567.891, "#,###,###.##");         // "1,234,567.89"
//     formatNumber(DecimalMode::Point, 1234567.891f, "#,###,###.##");        // "1,234,568"
std::string formatText(DecimalMode mode, std::string_view composite, std::initializer_list<FormatArg> args);
std::string formatText(DecimalMode mode, std::string_view composite, std::span<const FormatArg> args);
std::string formatText(const TextFormatSettings& separators, std::string_view composite,
                       std::initializer_list<FormatArg> args);
std::string formatText(const TextFormatSettings& separators, std::string_view composite,
                       std::span<const FormatArg> args);

// The argument by one pattern, as "{0:pattern}" shows it; the pattern itself when it cannot format the
// argument (so that the mistake stays visible, as in a composite text).
std::string formatNumber(DecimalMode mode, const FormatArg& arg, std::string_view pattern);
std::string formatNumber(const TextFormatSettings& separators, const FormatArg& arg,
                         std::string_view pattern);

// The general form of "{0}": at most 7 (float) or 15 (double) significant digits, trailing zeros dropped.
std::string toString(DecimalMode mode, float value);
std::string toString(DecimalMode mode, double value);

// Where the locale-decimal mode takes its separators from. The default is point and comma, so both modes
// agree until a locale is set. The setting is held in one process-wide place; a test that sets a locale
// restores the default afterwards.
class TextFormat {
public:
    static const TextFormatSettings& separatorsFor(DecimalMode mode);
    static const TextFormatSettings& localeSeparators();
    static void setLocaleSeparators(TextFormatSettings separators);
};

} // namespace engine
