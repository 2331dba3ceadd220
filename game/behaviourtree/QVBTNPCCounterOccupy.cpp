/*
 * Puts the owner customer at the tail of its target counter's line and records the line, the index
 * and, on request, the point to walk to in shared variables. onStart fetches the customer, and the
 * tick does the rest in one go, taking the new point before releasing the old one.
 */
#include "game/behaviourtree/QVBTNPCCounterOccupy.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTNPCCounterOccupy::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
    params.add("CurrentWaitLineIndex", CurrentWaitLineIndex);
    params.add("SetMoveDestinationAfterOccupy", SetMoveDestinationAfterOccupy);
    params.add("MoveDestination", MoveDestination);
}

void QVBTNPCCounterOccupy::onStart() {
    _startTime = time();
    // Looked up again on each start; a null result makes the tick fail.
    _customer = btsupport::OwnerCustomer(*this);
}

TaskStatus QVBTNPCCounterOccupy::onTick() {
    if (!CurrentWaitLine || !_customer || !CurrentWaitLineIndex) return TaskStatus::Failure;
    QVPfInteractableObjectBase* counter = _customer->TargetCounter();
    if (!counter || !QVInteractableType::IsTypeCounterOrKiosk(counter->InteractableType()))
        return TaskStatus::Failure;
    QVCustomerWaitLine* line = btsupport::LineOf(counter);
    if (!line) return TaskStatus::Failure;
    // Read before the variable is overwritten below, because the earlier line could not be found
    // afterwards.
    engine::Ref<QVCustomerWaitLine> previous = CurrentWaitLine->value();
    engine::Transform* point = line->OccupyTail(owner());
    // Without a point the variables are left untouched and still describe the earlier line.
    if (!point) return TaskStatus::Failure;
    CurrentWaitLine->setValue(engine::Ref<QVCustomerWaitLine>(line));
    CurrentWaitLineIndex->setValue(line->GetOccupyedPointIndex(owner()));
    if (!btsupport::WriteMoveDestination(SetMoveDestinationAfterOccupy, MoveDestination, point))
        return TaskStatus::Failure;
    // Also when the previous line is this one: the point just taken is let go again.
    if (QVCustomerWaitLine* before = previous.get()) before->UnoccupyPoint(owner());
    return TaskStatus::Success;
}

} // namespace game
