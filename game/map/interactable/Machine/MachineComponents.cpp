/*
 * Enters the kitchen machine components in the engine's component registry, each under a text name
 * equal to its class name. The function keeps no state of its own and only fills the registry it
 * is given. A new component for this group needs both its header among the includes and its own
 * line in the function.
 */
#include "game/map/interactable/Machine/MachineComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/interactable/Machine/QVPfBeverageMachineLeverBase.h"
#include "game/map/interactable/Machine/QVPfBeverageMachineShotCupBase.h"
#include "game/map/interactable/Machine/QVPfMachineBurgerWorkingDesk.h"
#include "game/map/interactable/Machine/QVPfMachineDrink.h"
#include "game/map/interactable/Machine/QVPfMachineDrinkOutlet.h"
#include "game/map/interactable/Machine/QVPfMachineFryer.h"
#include "game/map/interactable/Machine/QVPfMachineFryerFryer.h"
#include "game/map/interactable/Machine/QVPfMachineGrillBase.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenOven.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenSliceDesk.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/Machine/QVPfPrepTrayDrink.h"
#include "game/map/interactable/Machine/QVPfPrepTrayEmptySignal.h"
#include "game/map/interactable/Machine/QVPfPrepTraySauce.h"
#include "game/map/interactable/Machine/QVPfPrepTrayWithCover.h"

namespace game {

void registerMachineComponents(engine::ComponentRegistry& registry) {
    // The compiler does not compare the text with the type, so a misspelt name still builds. Keep
    // the two in step when adding or copying a line.
    registry.add<QVPfPrepTrayEmptySignal>("QVPfPrepTrayEmptySignal");
    registry.add<QVPfPrepTrayBase>("QVPfPrepTrayBase");
    registry.add<QVPfPrepTrayDrink>("QVPfPrepTrayDrink");
    registry.add<QVPfPrepTrayWithCover>("QVPfPrepTrayWithCover");
    registry.add<QVPfPrepTraySauce>("QVPfPrepTraySauce");
    registry.add<QVPfMachineGrillBase>("QVPfMachineGrillBase");
    // This is a separate class from QVPfMachineFryer below, and QVPfMachinePizzaOvenOven likewise
    // differs from QVPfMachinePizzaOven. Swapping such names would compile and register the wrong
    // type.
    registry.add<QVPfMachineFryerFryer>("QVPfMachineFryerFryer");
    registry.add<QVPfMachinePizzaOvenOven>("QVPfMachinePizzaOvenOven");
    registry.add<QVPfMachinePizzaOvenSliceDesk>("QVPfMachinePizzaOvenSliceDesk");
    registry.add<QVPfMachineBurgerWorkingDesk>("QVPfMachineBurgerWorkingDesk");
    registry.add<QVPfMachinePizza>("QVPfMachinePizza");
    registry.add<QVPfMachinePizzaOven>("QVPfMachinePizzaOven");
    registry.add<QVPfMachineFryer>("QVPfMachineFryer");
    registry.add<QVPfMachineDrinkOutlet>("QVPfMachineDrinkOutlet");
    registry.add<QVPfMachineDrink>("QVPfMachineDrink");
    registry.add<QVPfBeverageMachineLeverBase>("QVPfBeverageMachineLeverBase");
    registry.add<QVPfBeverageMachineShotCupBase>("QVPfBeverageMachineShotCupBase");
}

} // namespace game
