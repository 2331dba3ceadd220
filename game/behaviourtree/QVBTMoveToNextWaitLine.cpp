/*
 * Advances the owner one place in its wait line within a single tick: it finds the point the owner
 * holds, asks for a free one in front, swaps the occupancy, and publishes the new point and index
 * through shared variables.
 */
#include "game/behaviourtree/QVBTMoveToNextWaitLine.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTMoveToNextWaitLine::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
    params.add("CurrentWaitLineIndex", CurrentWaitLineIndex);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTMoveToNextWaitLine::onTick() {
    if (!btsupport::Holds(CurrentWaitLine)) return TaskStatus::Failure;
    QVCustomerWaitLine& line = *CurrentWaitLine->value();
    const int index = line.GetOccupyedPointIndex(owner());
    if (index == 0) return TaskStatus::Success;
    const int front = line.GetEmptyPointInFrontOf(index);
    // Tested before the line is changed, so a failure here leaves the occupancy and the variables
    // as they were.
    if (front < 0 || !TargetDestination || !CurrentWaitLineIndex) return TaskStatus::Failure;
    line.ChangeOccupyingPoint(owner(), front);
    btsupport::SetTransform(*TargetDestination, line.GetWaitPointAt(front));
    CurrentWaitLineIndex->setValue(front);
    return TaskStatus::Success;
}

} // namespace game
