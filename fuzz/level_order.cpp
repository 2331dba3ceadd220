#include "fuzz/FuzzLoad.h"
#include "game/managers/VirtualLevels.h"

// The level order file, "vexdata_vl01".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::VirtualLevels::ArchiveVirtualLevelOrder>(data, size);
}
