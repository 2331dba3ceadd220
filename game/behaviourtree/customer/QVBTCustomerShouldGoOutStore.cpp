/*
 * Decides whether the customer should leave, with success meaning leave. The customer is cached on
 * wake, while the store's state is read afresh on each tick.
 */
#include "game/behaviourtree/customer/QVBTCustomerShouldGoOutStore.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerShouldGoOutStore::onWake() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerShouldGoOutStore::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    if (!customer || !customertask::GameManager()) return TaskStatus::Success;
    // While visits are allowed the customer is not asked at all; its own answer counts only after
    // that.
    if (customertask::CustomersMayVisitStore()) return TaskStatus::Failure;
    return customer->ShouldGoOutOnStoreClose() ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace game
