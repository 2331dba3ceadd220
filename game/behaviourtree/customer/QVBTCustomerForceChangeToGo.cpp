/*
 * Changes the order in one tick and succeeds whenever there is a customer, whether or not a change
 * was needed.
 */
#include "game/behaviourtree/customer/QVBTCustomerForceChangeToGo.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

TaskStatus QVBTCustomerForceChangeToGo::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    if (!customer) return TaskStatus::Failure;
    // An order that is already take-out is left alone, so running the task again does not restart
    // the animation.
    if (customer->GetCurrentOrderType() != DescriptorElement::QVCustomerOrderType::ToGo) {
        customer->ChangeOrderTypeToGo();
        customer->InvokeAnim(QVNPCAnimType::Customer_Upper_None);
    }
    return TaskStatus::Success;
}

} // namespace game
