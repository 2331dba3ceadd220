/*
 * Occupies a point in the wait line of the object in SourceInteractable within one tick, then
 * stores the line and the owner's index in shared variables and, on request, the point as move
 * destination.
 */
#include "game/behaviourtree/QVBTNPCInteractableOccupy.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTNPCInteractableOccupy::declareParameters(engine::bt::Parameters& params) {
    params.add("SourceInteractable", SourceInteractable);
    params.add("CurrentWaitLine", CurrentWaitLine);
    params.add("CurrentWaitLineIndex", CurrentWaitLineIndex);
    params.add("SetMoveDestinationAfterOccupy", SetMoveDestinationAfterOccupy);
    params.add("MoveDestination", MoveDestination);
}

TaskStatus QVBTNPCInteractableOccupy::onTick() {
    // Both output variables are checked before a point is taken, so the owner cannot end up
    // holding one that has nowhere to be recorded.
    if (!btsupport::Holds(SourceInteractable) || !CurrentWaitLine || !CurrentWaitLineIndex)
        return TaskStatus::Failure;
    QVCustomerWaitLine* line = btsupport::LineOf(SourceInteractable->value().get());
    if (!line) return TaskStatus::Failure;
    engine::Transform* point = line->OccupyPoint(owner());
    if (!point) return TaskStatus::Failure;
    CurrentWaitLine->setValue(engine::Ref<QVCustomerWaitLine>(line));
    // The index has to be asked of the line, as OccupyPoint returns only the transform.
    CurrentWaitLineIndex->setValue(line->GetOccupyedPointIndex(owner()));
    if (!btsupport::WriteMoveDestination(SetMoveDestinationAfterOccupy, MoveDestination, point))
        return TaskStatus::Failure;
    return TaskStatus::Success;
}

} // namespace game
