/*
 * Even input this archive fails to load is saved, reloaded and compared.
 */
#include "fuzz/FuzzLoad.h"
#include "game/archive/ArchiveCityDataID.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::ArchiveCityDataID>(data, size);
}
