/*
 * Claims the drink machine held in a shared variable for this customer and can then set the
 * walking target to it. It all happens in one tick, without waiting for a busy machine.
 */
#include "game/behaviourtree/customer/QVBTCustomerOccupyDrinkMachine.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerOccupyDrinkMachine::declareParameters(engine::bt::Parameters& params) {
    params.add("OccupyingDrinkMachine", OccupyingDrinkMachine);
    params.add("SetTargetDesinationForCustomer", SetTargetDesinationForCustomer);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTCustomerOccupyDrinkMachine::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    QVPfMachineBase* machine =
        btsupport::Holds(OccupyingDrinkMachine) ? OccupyingDrinkMachine->value().get() : nullptr;
    IQVPfMachineDrinkForCustomer* drink = customertask::DrinkMachine(machine);
    // Testing and occupying follow each other in the same tick. Of two customers heading for one
    // machine, the later one gets Failure and occupies nothing.
    if (!customer || !drink || drink->Customer_IsCustomerOccupying()) return TaskStatus::Failure;
    drink->Customer_Occupy(customer);
    // Set only after the machine is taken, so a failed attempt leaves the old destination alone.
    if (SetTargetDesinationForCustomer)
        customertask::SeedDestination(TargetDestination, machine->GetStaffVisitingPoint());
    return TaskStatus::Success;
}

} // namespace game
