/*
 * Plays the chained scale keys through the frame machine and writes the result to the object's
 * local scale.
 */
#include "game/effect/transform/ObstacleScaleByOffset.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void ObstacleScaleByOffset::ResetScale() {
    _machine.Reset();
    // _Step does nothing while the timer is below the delay, so the timer is raised for this one
    // zero-length step.
    _timerElapsed = _delayTime;
    _Step(0.0f);
    _timerElapsed = 0.0f;
}

void ObstacleScaleByOffset::StopScale() {
    ResetScale();
    _started = false;
}

void ObstacleScaleByOffset::_BuildFrameFromOffset() {
    _frame = _ChainOffsets<ScalingFrameKey>(transform().localScale(), _frameOffset);
}

void ObstacleScaleByOffset::_Step(float dt) {
    if (_timerElapsed < _delayTime) return;
    // Each chained key takes its curve from the offset key at the same index; the smaller size
    // keeps both lookups in range.
    const int count = static_cast<int>(std::min(_frame.size(), _frameOffset.size()));
    auto keyAt = [this](int i) {
        const auto index = static_cast<std::size_t>(i);
        const ScalingFrameKey& key = _frame[index];
        return QVFrameKeyView<glm::vec3>{key.from, key.to, key.duration, &_frameOffset[index].pattern};
    };
    glm::vec3 value{0.0f};
    if (_machine.Step(dt, count, _isPingPongLoop, keyAt, value)) transform().setLocalScale(value);
}

} // namespace game
