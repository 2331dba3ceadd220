/*
 * Registers the customer as a pending order at its target counter. The customer is fetched at each
 * start, but the counter is read from it on the tick, so a target set in between is used.
 */
#include "game/behaviourtree/customer/QVBTCustomerRegisterCounter.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerRegisterCounter::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerRegisterCounter::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    QVPfCounterBase* counter = customer ? customer->TargetCounterBase() : nullptr;
    // Other interactable types are refused before registration is tried.
    if (!counter || !QVInteractableType::IsTypeCounterOrKiosk(counter->InteractableType()))
        return TaskStatus::Failure;
    return counter->PendingOrder_RegisterCustomer(customer) ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace game
