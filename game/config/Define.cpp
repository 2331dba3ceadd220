/*
 * Reads and writes the one debug switch that is stored per run and starts as false in each.
 */
#include "game/config/Define.h"

#include "game/framework/base/PerRun.h"

namespace game {

namespace {

struct DefineRunSwitches {
    bool makeCreatives = false;
};

} // namespace

bool Define::DebugMakeCreatives() {
    return PerRun<DefineRunSwitches>().makeCreatives;
}

void Define::SetDebugMakeCreatives(bool enabled) {
    PerRun<DefineRunSwitches>().makeCreatives = enabled;
}

} // namespace game
