/*
 * Produces a horizontal swipe value in -1..1, either accumulated from step deltas or measured from
 * the press point.
 */
#include "game/input/QVInputHandlerSwipeLeftRight.h"

#include "game/input/QVInteractableRaycast.h"

#include <algorithm>

namespace game {

// Any collider under the position counts, whatever its tag.
bool QVInputHandlerSwipeLeftRight::_IsTouchOnIgnore(const glm::vec3& position) const {
    return QVInteractableRaycast::NearestCollider(glm::vec2(position)) != nullptr;
}

void QVInputHandlerSwipeLeftRight::_OnMoveStart(const glm::vec3& position) {
    if (_IsTouchOnIgnore(position)) return;
    _mouseDownPosition = position;
    _touchedOn = true;
}

void QVInputHandlerSwipeLeftRight::_OnMoving(float deltaTime, bool touched, const glm::vec3& position,
                                             float dx, float) {
    // Called before the filter below, so listeners also get steps that do not count as a swipe,
    // with touched false.
    if (OnMoving) OnMoving(touched && _touchedOn, position, dx);
    if (!OnSwipe || !_touchedOn) return;
    if (touched) {
        // Accumulating from 0.9 with sensitivity 1, a step of 80 over a distance of 400 gives 1.1,
        // which is clamped to 1.
        const float value = _accumulatePosFromPrevious
                                ? _currentSwipeInput + _sensitivenessX * dx / _maxSwipeDistance
                                : (position.x - _mouseDownPosition.x) / _maxSwipeDistance;
        _currentSwipeInput = std::clamp(value, -1.0f, 1.0f);
    } else if (!_accumulatePosFromPrevious) {
        // Without a touch the measured form returns to zero, while the accumulated form keeps its
        // value.
        _currentSwipeInput = 0.0f;
    }
    OnSwipe(touched, _currentSwipeInput, deltaTime);
}

} // namespace game
