#include "engine/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The host reads --start-time from the command line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto parsed = engine::DateTime::parseIso8601Utc(text)) {
        (void)parsed->toIso8601();
    }
    return 0;
}
