/*
 * Answers within one tick from the customer's own order, and treats a missing customer like an
 * order without a drink: both give Failure.
 */
#include "game/behaviourtree/customer/QVBTCustomerHasDrinkMenu.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

TaskStatus QVBTCustomerHasDrinkMenu::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    return customer && customer->HasDrinkMenu() ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace game
