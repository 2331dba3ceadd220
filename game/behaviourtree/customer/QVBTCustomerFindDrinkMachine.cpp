/*
 * Gets a machine from the stock manager, publishes it in a shared variable, and can join its wait
 * line and set the walking target, all in one tick. The outputs are written only once customer,
 * machine and line are all found, so a Failure leaves them unchanged.
 */
#include "game/behaviourtree/customer/QVBTCustomerFindDrinkMachine.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerFindDrinkMachine::declareParameters(engine::bt::Parameters& params) {
    params.add("DrinkMachine", DrinkMachine);
    params.add("RegisterWaitingCount", RegisterWaitingCount);
    params.add("SetDestinationOnSuccess", SetDestinationOnSuccess);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTCustomerFindDrinkMachine::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    QVGameManagerStock* stock = customertask::Stock();
    if (!customer || !stock) return TaskStatus::Failure;
    // An object that is not a QVPfMachineBase becomes null here and is treated as no machine
    // found.
    auto* machine = dynamic_cast<QVPfMachineBase*>(stock->TryToFindDrinkMachineForCustomer(customer));
    IQVCustomerWaitLine* line = machine ? machine->WaitLine() : nullptr;
    if (!line) return TaskStatus::Failure;
    if (DrinkMachine) DrinkMachine->setValue(engine::Ref<QVPfMachineBase>(machine));
    // Read before registering, so the point comes from the line as it was before this customer
    // joined. It may be null, and the staff's visiting point then serves as the destination.
    engine::Transform* point = line->PeekRandomPoint();
    if (RegisterWaitingCount) line->WaitingObject_Register(owner());
    if (customertask::IsOn(SetDestinationOnSuccess) && TargetDestination)
        btsupport::SetTransform(*TargetDestination, point ? point : machine->GetStaffVisitingPoint());
    return TaskStatus::Success;
}

} // namespace game
