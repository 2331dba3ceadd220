/*
 * Gives up a waiting point at the pick-up table chosen by a shared type value. The customer cached
 * on wake must still exist, but the point is released under the task's owner, the same identity
 * the occupying task claims it with.
 */
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyMenuServeTable.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerUnoccupyMenuServeTable::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetMenuServeTable", TargetMenuServeTable);
}

void QVBTCustomerUnoccupyMenuServeTable::onWake() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerUnoccupyMenuServeTable::onTick() {
    if (!_customer || !btsupport::Holds(TargetMenuServeTable)) return TaskStatus::Failure;
    QVPfMenuServeTable* table = customertask::ServeTable(TargetMenuServeTable->value());
    // When no table matches the type, the task fails and nothing is released.
    if (!table) return TaskStatus::Failure;
    table->WaitPoint_Unoccupy(owner());
    return TaskStatus::Success;
}

} // namespace game
