/*
 * Forwards a shared animation value to the customer found on wake. It succeeds as soon as the
 * request is made and does not wait for the animation to finish.
 */
#include "game/behaviourtree/customer/QVBTCustomerSetAnim.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerSetAnim::declareParameters(engine::bt::Parameters& params) {
    params.add("AnimTypeToSet", AnimTypeToSet);
}

void QVBTCustomerSetAnim::onWake() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerSetAnim::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    // An unbound animation variable fails here, before it is dereferenced.
    if (!customer || !AnimTypeToSet) return TaskStatus::Failure;
    customer->InvokeAnim(AnimTypeToSet->value());
    return TaskStatus::Success;
}

} // namespace game
