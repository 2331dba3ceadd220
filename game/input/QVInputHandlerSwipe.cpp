/*
 * Judges a stroke once, at its end, from its start and end points only; the path between them does
 * not matter.
 */
#include "game/input/QVInputHandlerSwipe.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

void QVInputHandlerSwipe::_OnMoveStart(const glm::vec3& position) {
    _swipeBeginPosition = position;
    _elapsed = 0.0f;
    _touch_on = true;
}

void QVInputHandlerSwipe::_OnMoveEnd(const glm::vec3& position) {
    // The base sends a move end even after a refused press; without this test such a release would
    // be measured from an old start point.
    if (!_touch_on) return;
    _touch_on = false;
    if (_swipeAcceptableTime > 0.0f && _elapsed > _swipeAcceptableTime) return;
    const glm::vec3 d = position - _swipeBeginPosition;
    const float length = glm::length(d);
    // The zero test still matters when the minimum is 0, since a stroke without length has no
    // direction.
    if (length <= 0.0f || length < _minSwipeDistance) return;
    QVSwipeDirection direction;
    // A stroke of (120, -50) is Right. Equal components count as vertical, so (80, -80) is Down.
    if (std::abs(d.x) > std::abs(d.y))
        direction = d.x > 0.0f ? QVSwipeDirection::Right : QVSwipeDirection::Left;
    else
        direction = d.y > 0.0f ? QVSwipeDirection::Up : QVSwipeDirection::Down;
    if (OnSwipe) OnSwipe(direction);
}

} // namespace game
