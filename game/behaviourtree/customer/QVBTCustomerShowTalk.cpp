/*
 * Passes a shared talk type to the customer's chat dialog and finishes in the same tick. The
 * customer is looked up on every tick, so no reference is kept between runs.
 */
#include "game/behaviourtree/customer/QVBTCustomerShowTalk.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerShowTalk::declareParameters(engine::bt::Parameters& params) {
    params.add("CustomerTalkType", CustomerTalkType);
}

TaskStatus QVBTCustomerShowTalk::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    // Without a bound talk type nothing is shown.
    if (!customer || !CustomerTalkType) return TaskStatus::Failure;
    customer->ShowChatDialogTalk(CustomerTalkType->value());
    return TaskStatus::Success;
}

} // namespace game
