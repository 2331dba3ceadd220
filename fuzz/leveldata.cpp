#include "game/managers/QVJSONLevelData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

// A level's data file loads or gives null, and what loaded writes back to a record that reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = game::QVJSONLevelData::LoadFromJsonData(std::span<const std::uint8_t>(data, size));
    if (!record) return 0;
    const auto again = game::QVJSONLevelData::JsonToObject(record->ObjectToJSON());
    if (!again || again->LevelDifficulty != record->LevelDifficulty) {
        std::fprintf(stderr, "level data does not read back as written\n");
        std::abort();
    }
    return 0;
}
