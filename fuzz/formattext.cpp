#include "engine/text/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// Composite texts and number patterns come from the language files: any text formats (an item it cannot
// format stays as written), and any pattern formats a number or shows itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto mode : {engine::DecimalMode::Point, engine::DecimalMode::Locale}) {
        (void)engine::formatText(mode, text,
                                 {7, -3.25f, 1234567.891, "text", std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<double>::infinity(), true});
        (void)engine::formatNumber(mode, 1234567.891, text);
        (void)engine::formatNumber(mode, std::numeric_limits<int>::min(), text);
        (void)engine::formatNumber(mode, std::numeric_limits<float>::quiet_NaN(), text);
    }
    return 0;
}
