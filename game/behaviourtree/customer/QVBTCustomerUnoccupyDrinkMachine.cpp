/*
 * Releases the drink machine held in a shared variable. The machine is first narrowed to its
 * customer-facing drink interface, so an unset variable and a machine without that interface both
 * end in failure.
 */
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyDrinkMachine.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerUnoccupyDrinkMachine::declareParameters(engine::bt::Parameters& params) {
    params.add("OccupyingDrinkMachine", OccupyingDrinkMachine);
}

TaskStatus QVBTCustomerUnoccupyDrinkMachine::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    QVPfMachineBase* machine =
        btsupport::Holds(OccupyingDrinkMachine) ? OccupyingDrinkMachine->value().get() : nullptr;
    IQVPfMachineDrinkForCustomer* drink = customertask::DrinkMachine(machine);
    if (!customer || !drink) return TaskStatus::Failure;
    // The customer is passed along so the machine knows who is leaving. The shared variable is not
    // cleared and still refers to the machine afterwards.
    drink->Customer_Unoccupy(customer);
    return TaskStatus::Success;
}

} // namespace game
