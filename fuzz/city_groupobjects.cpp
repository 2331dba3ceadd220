/*
 * Loads input as this archive and requires its two saves to match exactly.
 */
#include "fuzz/FuzzLoad.h"
#include "game/archive/ArchiveCityDataStockGroupObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::ArchiveCityDataStockGroupObjects>(data, size);
}
