/*
 * Tests the order type in one tick without changing it. Failure can mean another order type or no
 * customer at all, so it does not prove a take-out order.
 */
#include "game/behaviourtree/customer/QVBTCustomerIsOrderTypeForHere.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

TaskStatus QVBTCustomerIsOrderTypeForHere::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    return customer && customer->GetCurrentOrderType() == DescriptorElement::QVCustomerOrderType::ForHere
               ? TaskStatus::Success
               : TaskStatus::Failure;
}

} // namespace game
