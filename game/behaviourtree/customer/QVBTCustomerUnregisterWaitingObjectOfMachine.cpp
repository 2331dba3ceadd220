/*
 * Takes the task's owner out of the wait line of the machine held in a shared variable. Customer,
 * machine and line must all be present, and a machine that has no line makes the task fail.
 */
#include "game/behaviourtree/customer/QVBTCustomerUnregisterWaitingObjectOfMachine.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerUnregisterWaitingObjectOfMachine::declareParameters(engine::bt::Parameters& params) {
    params.add("OccupyingMachine", OccupyingMachine);
}

TaskStatus QVBTCustomerUnregisterWaitingObjectOfMachine::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    QVPfMachineBase* machine = btsupport::Holds(OccupyingMachine) ? OccupyingMachine->value().get() : nullptr;
    IQVCustomerWaitLine* line = machine ? machine->WaitLine() : nullptr;
    if (!customer || !line) return TaskStatus::Failure;
    // The line is given the owner object, not the customer component, which is only checked for
    // presence.
    line->WaitingObject_Unregister(owner());
    return TaskStatus::Success;
}

} // namespace game
