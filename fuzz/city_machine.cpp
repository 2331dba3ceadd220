#include "fuzz/FuzzLoad.h"
#include "game/archive/ArchiveCityDataStockMachine.h"

// Holds placements, whose rotations read back as the same rotation in other floats.
template <> inline constexpr bool FuzzSavesExactly<game::ArchiveCityDataStockMachine> = false;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::ArchiveCityDataStockMachine>(data, size);
}
