/*
 * Hands the customer back through its own `ReturnSelf()`. The game manager is only tested for
 * presence, and without it the customer stays where it is and the task fails.
 */
#include "game/behaviourtree/customer/QVBTCustomerReturnToPool.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

TaskStatus QVBTCustomerReturnToPool::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    if (!customertask::GameManager() || !customer) return TaskStatus::Failure;
    customer->ReturnSelf();
    return TaskStatus::Success;
}

} // namespace game
