/*
 * Passes the customer found in onStart to the visit service, in one tick.
 */
#include "game/behaviourtree/customer/QVBTCustomerLeaveStore.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerLeaveStore::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerLeaveStore::onTick() {
    // With no service or no customer the report is dropped without an error, and Success lets the
    // tree carry on with the exit.
    if (IQVGameManagerCustomerVisits* visits = CustomerVisits(); visits && _customer)
        visits->NotifyCustomerLeaveStore(_customer);
    return TaskStatus::Success;
}

} // namespace game
