/*
 * Checks in one tick that what later customer tasks rely on is present.
 */
#include "game/behaviourtree/customer/QVBTCustomerIsStoreInWay.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerIsStoreInWay::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerIsStoreInWay::onTick() {
    // The customer dates from onStart, while the managers are looked up on each tick. It tests
    // existence only and reads no position or distance.
    return _customer && Managers::HasInstance() && customertask::GameManager() ? TaskStatus::Success
                                                                               : TaskStatus::Failure;
}

} // namespace game
