/*
 * Hands out the run's shared set of stock hooks.
 */
#include "game/map/interactable/Machine/MachineStockLinks.h"

#include "game/framework/base/PerRun.h"

namespace game {

MachineStockLinks& MachineStockLinks::Current() {
    return PerRun<MachineStockLinks>();
}

} // namespace game
