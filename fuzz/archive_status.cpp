/*
 * Round-trips the input through this archive, requiring both saves to be byte-identical.
 */
#include "fuzz/FuzzLoad.h"
#include "game/archive/ArchiveStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzArchiveLoad<game::ArchiveStatus>(data, size);
}
