/*
 * Converts pointer movement into a clamped value for both axes on each moving step. _OnMoving
 * forwards the raw step, computes the value for the chosen type, stores it and then reports it.
 * The stored value is the starting point for the next accumulated step.
 */
#include "game/input/QVInputHandlerSwipeAllDirection.h"

#include <glm/common.hpp>

namespace game {

glm::vec2 QVInputHandlerSwipeAllDirection::_SwipeValue(bool touched, const glm::vec3& position, float dx,
                                                       float dy) const {
    const glm::vec2 current(_currentSwipeInputX, _currentSwipeInputY);
    // Without a touch the accumulated value is held, while the other types fall back to zero.
    if (!touched) return _swipeValueType == QVSwipeType::ValueFromTouchAccumulate ? current : glm::vec2(0.0f);
    // With a maximum distance of 500 and sensitiveness 1, a 50 pixel step is worth 0.1.
    const float scale = _sensitiveness / _maxSwipeDistance;
    glm::vec2 value;
    switch (_swipeValueType) {
    case QVSwipeType::ValueFromTouch:
        value = glm::vec2(position - _mouseDownPosition) * scale;
        break;
    case QVSwipeType::ValueFromTouchAccumulate:
        value = current + glm::vec2(dx, dy) * scale;
        break;
    case QVSwipeType::ByUpdateFrame:
    default:
        value = glm::vec2(position - _mousePreviousPosition) * scale;
        break;
    }
    // Clamping at each step keeps accumulation from running past the end: from 1, a step of -0.1
    // gives 0.9 at once.
    return glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void QVInputHandlerSwipeAllDirection::_OnMoving(float deltaTime, bool touched, const glm::vec3& position,
                                                float dx, float dy) {
    if (OnMoving) OnMoving(deltaTime, touched, position, dx, dy);
    if (OnSwipe) {
        const glm::vec2 value = _SwipeValue(touched, position, dx, dy);
        // Stored only while OnSwipe is set, so nothing accumulates without a listener.
        _currentSwipeInputX = value.x;
        _currentSwipeInputY = value.y;
        OnSwipe(touched, value.x, value.y, deltaTime);
    }
    _mousePreviousPosition = position;
}

} // namespace game
