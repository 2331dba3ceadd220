#include "app/StartupFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// data/startup.json names the first scene, or the host stops with the reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!pizzeria::firstSceneOf(text, error) && error.empty()) __builtin_trap();
    return 0;
}
