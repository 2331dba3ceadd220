/*
 * Copies one shared status into another and succeeds even when there was nothing to copy, so a
 * sequence is not stopped by an unbound variable.
 */
#include "game/behaviourtree/customer/QVBTCustomerSetStatus.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerSetStatus::declareParameters(engine::bt::Parameters& params) {
    params.add("statusValue", statusValue);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTCustomerSetStatus::onTick() {
    if (storeResult && btsupport::Holds(statusValue)) storeResult->setValue(statusValue->value());
    return TaskStatus::Success;
}

void QVBTCustomerSetStatus::onReset() {
    // Replaces the pointer instead of writing through it, so a variable bound earlier keeps its
    // value.
    statusValue = QVSharedCustomerStatus::from(QVCustomerStatus::Stroll);
}

} // namespace game
