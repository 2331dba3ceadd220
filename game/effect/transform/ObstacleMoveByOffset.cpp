/*
 * Turns offsets into absolute keys, beginning at the object's local position, and moves the object
 * through them. _BuildFrameFromOffset has to fill _frame before _Step can move anything.
 */
#include "game/effect/transform/ObstacleMoveByOffset.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void ObstacleMoveByOffset::_BuildFrameFromOffset() {
    _frame = _ChainOffsets<MovingFrameKey>(transform().localPosition(), _frameOffset);
}

void ObstacleMoveByOffset::_Step(float dt) {
    if (_timerElapsed < _delayTime) return;
    // Both lists are indexed below, so the shorter one sets the limit; it is 0 until the keys are
    // built.
    const int count = static_cast<int>(std::min(_frame.size(), _frameOffset.size()));
    const glm::vec3 offset = _initialLocalPositionOffset;
    auto keyAt = [this, offset](int i) {
        const auto index = static_cast<std::size_t>(i);
        const MovingFrameKey& key = _frame[index];
        // The pattern comes from the offset entry, the ends and the duration from the built key.
        return QVFrameKeyView<glm::vec3>{key.from + offset, key.to + offset, key.duration,
                                         &_frameOffset[index].pattern};
    };
    glm::vec3 value{0.0f};
    if (_machine.Step(dt, count, _isPingPongLoop, keyAt, value)) transform().setLocalPosition(value);
}

} // namespace game
