#include "fuzz/FuzzLoad.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"

// Holds placements, whose rotations read back as the same rotation in other floats.
template <> inline constexpr bool FuzzSavesExactly<game::QVArchiveTypeContainerBox> = false;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzRecordLoad<game::QVArchiveTypeContainerBox>(data, size);
}
