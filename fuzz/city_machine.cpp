#include "fuzz/FuzzLoad.h"
#include "game/archive/ArchiveCityDataStockMachine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::ArchiveCityDataStockMachine>(data, size);
}
