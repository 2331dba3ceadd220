/*
 * Reports the customer found in onStart to the visit service, in one tick.
 */
#include "game/behaviourtree/customer/QVBTCustomerEnterStore.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerEnterStore::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerEnterStore::onTick() {
    // A missing service or customer only skips the report. The task still succeeds, so its result
    // does not tell whether the visit was recorded.
    if (IQVGameManagerCustomerVisits* visits = CustomerVisits(); visits && _customer)
        visits->NotifyCustomerEnterStore(_customer);
    return TaskStatus::Success;
}

} // namespace game
