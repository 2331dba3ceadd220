/*
 * Claims a waiting point at the pick-up table selected by a shared type value and can hand that
 * point on as the destination. The customer is looked up on wake and serves only as a
 * precondition, while the claim itself is made in the name of the task's owner.
 */
#include "game/behaviourtree/customer/QVBTCustomerOccupyMenuServeTable.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerOccupyMenuServeTable::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetMenuServeTable", TargetMenuServeTable);
    params.add("SetTargetDesinationForCustomer", SetTargetDesinationForCustomer);
    params.add("TargetDestination", TargetDestination);
}

void QVBTCustomerOccupyMenuServeTable::onWake() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerOccupyMenuServeTable::onTick() {
    if (!_customer || !btsupport::Holds(TargetMenuServeTable)) return TaskStatus::Failure;
    QVPfMenuServeTable* table = customertask::ServeTable(TargetMenuServeTable->value());
    if (!table) return TaskStatus::Failure;
    // The claim is made before the destination flag is read, so the point is occupied even when no
    // destination is wanted.
    engine::Transform* point = table->WaitPoint_OccupyPoint(owner());
    if (!point) return TaskStatus::Failure;
    if (SetTargetDesinationForCustomer) customertask::SeedDestination(TargetDestination, point);
    return TaskStatus::Success;
}

} // namespace game
