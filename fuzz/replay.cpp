#include "app/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A replay file is read whole or refused with a reason; what is read writes back to the same replay.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto replay = pizzeria::parseReplay(text, error);
    if (!replay) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::string again;
    const auto reread = pizzeria::parseReplay(pizzeria::replayToJson(*replay), again);
    if (!reread || reread->events != replay->events || reread->seed != replay->seed) __builtin_trap();
    return 0;
}
