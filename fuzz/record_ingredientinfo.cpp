/*
 * Record round trip: the reload must succeed and leave its reader ok.
 */
#include "fuzz/FuzzLoad.h"
#include "game/datatype/QVDataIngredientInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzRecordLoad<game::QVDataIngredientInfo>(data, size);
}
