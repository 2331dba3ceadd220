/*
 * Turns pointer presses, drags and releases into gesture events. awake subscribes to the input
 * manager; a press stores an entry in activeGestures under its InputId, drags extend that entry,
 * and a release takes it out and classifies the stroke. Drags and releases without an entry are
 * dropped, so a press has to come first.
 */
#include "game/input/QVGestureController.h"

namespace game {

void QVGestureController::awake() {
    if (!inputManager) return;
    // The listeners are not removed here, so each one tests this Ref before it calls the
    // controller.
    const engine::Ref<QVGestureController> self(this);
    inputManager->Pressed.Add([self](const QVPointerInput& input, double time) {
        if (self) self->OnPointerPressed(input, time);
    });
    inputManager->Dragged.Add([self](const QVPointerInput& input, double time) {
        if (self) self->OnPointerDragged(input, time);
    });
    inputManager->Released.Add([self](const QVPointerInput& input, double time) {
        if (self) self->OnPointerReleased(input, time);
    });
}

bool QVGestureController::IsValidSwipe(const QVActiveGesture& gesture) const {
    // The limits are inclusive, and TravelDistance is path length: 8 units right and 8 back give
    // 16, too far for a default tap, while a sameness of 0 rules out the swipe.
    return gesture.TravelDistance >= minSwipeDistance &&
           gesture.EndTime - gesture.StartTime <= static_cast<double>(maxSwipeDuration) &&
           gesture.SwipeDirectionSameness >= swipeDirectionSamenessThreshold;
}

bool QVGestureController::IsValidTap(const QVActiveGesture& gesture) const {
    return gesture.TravelDistance <= maxTapDrift &&
           gesture.EndTime - gesture.StartTime <= static_cast<double>(maxTapDuration);
}

void QVGestureController::OnPointerPressed(const QVPointerInput& input, double time) {
    // A repeated press of an id still in contact keeps the first start point and time.
    if (activeGestures.contains(input.InputId)) return;
    const QVActiveGesture gesture(input.InputId, input.Position, time);
    activeGestures.add(input.InputId, gesture);
    OnPressed.Raise(QVSwipeInput(gesture));
}

void QVGestureController::OnPointerDragged(const QVPointerInput& input, double time) {
    QVActiveGesture* gesture = activeGestures.find(input.InputId);
    if (!gesture) return;
    gesture->SubmitPoint(input.Position, time);
    // The events carry a copy, so they do not depend on the stored entry outlasting a listener.
    const QVActiveGesture snapshot = *gesture;
    OnDrag.Raise(QVSwipeInput(snapshot));
    if (IsValidSwipe(snapshot)) OnPotentiallySwiped.Raise(QVSwipeInput(snapshot));
}

void QVGestureController::OnPointerReleased(const QVPointerInput& input, double time) {
    const QVActiveGesture* found = activeGestures.find(input.InputId);
    if (!found) return;
    QVActiveGesture gesture = *found;
    // The copy above must come first, because found points into the dictionary. Removing before
    // raising means listeners no longer count this gesture.
    activeGestures.remove(input.InputId);
    gesture.SubmitPoint(input.Position, time);
    if (IsValidSwipe(gesture)) OnSwiped.Raise(QVSwipeInput(gesture));
    if (IsValidTap(gesture)) OnTapped.Raise(QVTapInput(gesture));
    OnReleased.Raise(QVSwipeInput(gesture));
}

} // namespace game
