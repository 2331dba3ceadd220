#pragma once

#include <string>

namespace engine {

// Which separators a number is written with.
enum class DecimalMode {
    Point,  // invariant: point for decimals, comma between groups of thousands
    Locale, // the locale's separators (TextFormat::localeSeparators())
};

// The separators of a locale. Strings rather than characters, so that a locale may use a non-ASCII mark
// (such as a narrow no-break space between groups) in UTF-8.
struct TextFormatSettings {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

} // namespace engine
