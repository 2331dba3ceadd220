/*
 * Withdraws the customer's pending order from its target counter. The tick always succeeds, so
 * this cleanup does not stop a sequence when the customer, counter or game manager is missing.
 */
#include "game/behaviourtree/customer/QVBTCustomerUnregisterCounter.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerUnregisterCounter::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerUnregisterCounter::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    // Uses the target at the time of the tick, so it must still be the counter the customer
    // registered with.
    QVPfCounterBase* counter = customer ? customer->TargetCounterBase() : nullptr;
    if (customertask::GameManager() && counter &&
        QVInteractableType::IsTypeCounterOrKiosk(counter->InteractableType()))
        counter->PendingOrder_UnregisterCustomer(customer);
    return TaskStatus::Success;
}

} // namespace game
