/*
 * Compares two shared statuses by value on each tick. Failure covers both unequal values and a
 * missing one, so a caller cannot tell these apart.
 */
#include "game/behaviourtree/customer/QVBTCustomerStatusComparison.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerStatusComparison::declareParameters(engine::bt::Parameters& params) {
    params.add("status1", status1);
    params.add("status2", status2);
}

TaskStatus QVBTCustomerStatusComparison::onTick() {
    if (!btsupport::Holds(status1) || !btsupport::Holds(status2)) return TaskStatus::Failure;
    return status1->value() == status2->value() ? TaskStatus::Success : TaskStatus::Failure;
}

void QVBTCustomerStatusComparison::onReset() {
    // After a reset both sides are Stroll, so a tick succeeds until one of them is bound or
    // changed.
    status1 = QVSharedCustomerStatus::from(QVCustomerStatus::Stroll);
    status2 = QVSharedCustomerStatus::from(QVCustomerStatus::Stroll);
}

} // namespace game
