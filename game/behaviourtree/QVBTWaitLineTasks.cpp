/*
 * Moves an owner through a wait line, using tree variables to carry the line and the owner's index
 * from one task to the next. The two occupy tasks take a point first, then publish the line, the
 * index and, when asked, the point to walk to. The move-up and release tasks work on whatever line
 * the variable holds: move-up fails when there is none, release succeeds anyway. Occupancy itself
 * lives in the line, so the tasks ask it for the owner's index instead of reading back the stored
 * number.
 */
#include "game/behaviourtree/QVBTWaitLineTasks.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

namespace {

// After a point was taken: writes where to walk when asked. False only when the destination is asked
// for but unbound; the point then stays taken.
bool WriteMoveDestination(const std::shared_ptr<engine::bt::SharedBool>& setDestination,
                          const std::shared_ptr<engine::bt::SharedTransform>& destination,
                          engine::Transform* point) {
    // An unbound flag counts as off, so the caller succeeds without touching the destination.
    if (!setDestination || !setDestination->value()) return true;
    if (!destination) return false;
    btsupport::SetTransform(*destination, point);
    return true;
}

// A missing interactable, a missing line and a line of another class all come out as null, so
// callers need one test.
QVCustomerWaitLine* LineOf(const QVPfInteractableObjectBase* interactable) {
    return interactable ? dynamic_cast<QVCustomerWaitLine*>(interactable->WaitLine()) : nullptr;
}

} // namespace

void QVBTNPCCounterOccupy::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
    params.add("CurrentWaitLineIndex", CurrentWaitLineIndex);
    params.add("SetMoveDestinationAfterOccupy", SetMoveDestinationAfterOccupy);
    params.add("MoveDestination", MoveDestination);
}

void QVBTNPCCounterOccupy::onStart() {
    _startTime = time();
    // Looked up once per start; onTick only tests the cached pointer and fails when the owner has
    // no customer component.
    _customer = btsupport::OwnerCustomer(*this);
}

TaskStatus QVBTNPCCounterOccupy::onTick() {
    if (!CurrentWaitLine || !_customer || !CurrentWaitLineIndex) return TaskStatus::Failure;
    QVPfInteractableObjectBase* counter = _customer->TargetCounter();
    if (!counter || !QVInteractableType::IsTypeCounterOrKiosk(counter->InteractableType()))
        return TaskStatus::Failure;
    QVCustomerWaitLine* line = LineOf(counter);
    if (!line) return TaskStatus::Failure;
    // Kept before the variable is overwritten, because the old line is released last. When no new
    // point is given, the tick returns before any release and the owner's old place and the
    // variables stay as they were.
    engine::Ref<QVCustomerWaitLine> previous = CurrentWaitLine->value();
    engine::Transform* point = line->OccupyTail(owner());
    if (!point) return TaskStatus::Failure;
    CurrentWaitLine->setValue(engine::Ref<QVCustomerWaitLine>(line));
    // Asked of the line only after the point is taken, so that the number describes the new place.
    CurrentWaitLineIndex->setValue(line->GetOccupyedPointIndex(owner()));
    if (!WriteMoveDestination(SetMoveDestinationAfterOccupy, MoveDestination, point))
        return TaskStatus::Failure;
    // Also when the previous line is this one: the point just taken is let go again.
    if (QVCustomerWaitLine* before = previous.get()) before->UnoccupyPoint(owner());
    return TaskStatus::Success;
}

void QVBTNPCInteractableOccupy::declareParameters(engine::bt::Parameters& params) {
    params.add("SourceInteractable", SourceInteractable);
    params.add("CurrentWaitLine", CurrentWaitLine);
    params.add("CurrentWaitLineIndex", CurrentWaitLineIndex);
    params.add("SetMoveDestinationAfterOccupy", SetMoveDestinationAfterOccupy);
    params.add("MoveDestination", MoveDestination);
}

// The line comes from the bound interactable alone, so unlike the counter task this one does not
// need the owner to be a customer.
TaskStatus QVBTNPCInteractableOccupy::onTick() {
    if (!btsupport::Holds(SourceInteractable) || !CurrentWaitLine || !CurrentWaitLineIndex)
        return TaskStatus::Failure;
    QVCustomerWaitLine* line = LineOf(SourceInteractable->value().get());
    if (!line) return TaskStatus::Failure;
    engine::Transform* point = line->OccupyPoint(owner());
    if (!point) return TaskStatus::Failure;
    CurrentWaitLine->setValue(engine::Ref<QVCustomerWaitLine>(line));
    CurrentWaitLineIndex->setValue(line->GetOccupyedPointIndex(owner()));
    if (!WriteMoveDestination(SetMoveDestinationAfterOccupy, MoveDestination, point))
        return TaskStatus::Failure;
    return TaskStatus::Success;
}

void QVBTNPCWaitLineUnoccupy::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
}

TaskStatus QVBTNPCWaitLineUnoccupy::onTick() {
    // The variable keeps its line after the release. A counter task bound to the same variable
    // will later see that line as the previous one and call UnoccupyPoint on it again.
    if (btsupport::Holds(CurrentWaitLine)) CurrentWaitLine->value()->UnoccupyPoint(owner());
    return TaskStatus::Success;
}

void QVBTMoveToNextWaitLine::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
    params.add("CurrentWaitLineIndex", CurrentWaitLineIndex);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTMoveToNextWaitLine::onTick() {
    if (!btsupport::Holds(CurrentWaitLine)) return TaskStatus::Failure;
    QVCustomerWaitLine& line = *CurrentWaitLine->value();
    const int index = line.GetOccupyedPointIndex(owner());
    // At the head nothing is written: the destination and the index variable keep their former
    // values.
    if (index == 0) return TaskStatus::Success;
    const int front = line.GetEmptyPointInFrontOf(index);
    // All refusals come before the occupancy changes, so a failed tick leaves the owner recorded
    // at its old place.
    if (front < 0 || !TargetDestination || !CurrentWaitLineIndex) return TaskStatus::Failure;
    // With the owner at 2 and point 1 reported free, the line records it at 1, the destination
    // becomes point 1 and the index variable becomes 1.
    line.ChangeOccupyingPoint(owner(), front);
    btsupport::SetTransform(*TargetDestination, line.GetWaitPointAt(front));
    CurrentWaitLineIndex->setValue(front);
    return TaskStatus::Success;
}

} // namespace game
