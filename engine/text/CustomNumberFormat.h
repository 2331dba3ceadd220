#pragma once

#include <string>
#include <string_view>

#include "engine/text/DecimalDigits.h"
#include "engine/text/TextFormatSettings.h"

namespace engine {

// A custom numeric pattern such as "0.##" or "#,###,###.##":
// - "0" a digit placeholder that always prints, "#" one that prints only significant digits;
// - "." the decimal point (the first one counts);
// - "," after a digit placeholder and before the point turns grouping by thousands on, while commas right
//   before the point (or the end of the digits) divide the number by 1000 each;
// - 'quoted' or "quoted" text and a character after a backslash are copied literally, as is every other
//   character ("%", "E" included: they are not interpreted);
// - ";" separates the sections for positive, negative and zero numbers; a negative number printed through
//   its own section gets no minus sign.
// The number is rounded half away from zero to the digits the pattern shows; one that rounds to zero is
// printed without sign.
class CustomNumberFormat {
public:
    static std::string format(DecimalDigits number, std::string_view pattern,
                              const TextFormatSettings& separators);
};

} // namespace engine
