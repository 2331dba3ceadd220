/*
 * Moves an object through from/to positions. While _started is set update gathers time, and once
 * the delay is over _Step offers the keys to _machine and writes the blended value as local
 * position. The machine keeps the index of the current key, which GetPositionInFrame reads back.
 */
#include "game/effect/transform/ObstacleMoveBetweenTwoPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void ObstacleMoveBetweenTwoPoint::awake() {
    _started = _startAtAwake && !_frame.empty();
}

void ObstacleMoveBetweenTwoPoint::start() {
    _timerElapsed = 0.0f;
}

void ObstacleMoveBetweenTwoPoint::update() {
    if (!_started) return;
    const float dt = engine().time().deltaTime;
    _timerElapsed += dt;
    _Step(dt);
}

ObstacleMoveBetweenTwoPoint::MovingFrameKey* ObstacleMoveBetweenTwoPoint::GetFrame(int index) {
    if (index < 0 || index >= GetFrameCount()) return nullptr;
    // Points into the vector, so adding, removing or clearing keys can invalidate it.
    return &_frame[static_cast<std::size_t>(index)];
}

bool ObstacleMoveBetweenTwoPoint::RemoveFrameKey(int index) {
    if (index < 0 || index >= GetFrameCount()) return false;
    _frame.erase(_frame.begin() + index);
    return true;
}

float ObstacleMoveBetweenTwoPoint::GetPositionInFrame() const {
    const int index = _machine.CurrentFrameIndex();
    // Also catches a current key that has since been removed from the list.
    if (index < 0 || index >= GetFrameCount()) return 0.0f;
    const MovingFrameKey& key = _frame[static_cast<std::size_t>(index)];
    const float span = glm::length(key.to - key.from);
    // A key that stands still counts as complete, which avoids a division by zero.
    if (span <= 0.0f) return 1.0f;
    // Measured from key.from whichever way the object travels: between x 0 and x 10 an object at x
    // 4 gives 0.4.
    return std::min(1.0f, glm::length(key.from - transform().localPosition()) / span);
}

void ObstacleMoveBetweenTwoPoint::_Step(float dt) {
    if (_timerElapsed < _delayTime) return;
    const glm::vec3 offset = _initialLocalPositionOffset;
    auto keyAt = [this, offset](int i) {
        const MovingFrameKey& key = _frame[static_cast<std::size_t>(i)];
        return QVFrameKeyView<glm::vec3>{key.from + offset, key.to + offset, key.duration, &key.pattern};
    };
    glm::vec3 value{0.0f};
    if (_machine.Step(dt, GetFrameCount(), _isPingPongLoop, keyAt, value))
        transform().setLocalPosition(value);
}

} // namespace game
