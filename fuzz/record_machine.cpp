#include "fuzz/FuzzLoad.h"
#include "game/datatype/QVArchiveTypeMachineData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzRecordLoad<game::QVArchiveTypeMachineData>(data, size);
}
