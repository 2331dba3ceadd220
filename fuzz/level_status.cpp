#include "fuzz/FuzzLoad.h"
#include "game/managers/VirtualLevels.h"

// The level status file, "vexdata_vl02".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::VirtualLevels::ArchiveVirtualLevelStatus>(data, size);
}
