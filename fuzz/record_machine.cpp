#include "fuzz/FuzzLoad.h"
#include "game/datatype/QVArchiveTypeMachineData.h"

// Holds placements, whose rotations read back as the same rotation in other floats.
template <> inline constexpr bool FuzzSavesExactly<game::QVArchiveTypeMachineData> = false;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzRecordLoad<game::QVArchiveTypeMachineData>(data, size);
}
