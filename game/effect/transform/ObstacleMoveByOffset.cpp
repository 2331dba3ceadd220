#include "game/effect/transform/ObstacleMoveByOffset.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void ObstacleMoveByOffset::awake() {
    if (_frameOffset.empty()) return;
    _BuildFrameFromOffset();
    _started = _beginAtAwake;
}

void ObstacleMoveByOffset::start() {
    _timerElapsed = 0.0f;
}

void ObstacleMoveByOffset::update() {
    if (!_started || !engine().app().isPlaying) return;
    const float dt = _DeltaTime();
    _timerElapsed += dt;
    _Step(dt);
}

void ObstacleMoveByOffset::_BuildFrameFromOffset() {
    _frame.clear();
    glm::vec3 p = transform().localPosition();
    for (const MovingFrameKeyOffset& offsetKey : _frameOffset) {
        MovingFrameKey key;
        key.from = p;
        key.to = p + offsetKey.offset;
        key.duration = offsetKey.duration;
        _frame.push_back(key);
        p = key.to;
    }
}

float ObstacleMoveByOffset::_DeltaTime() const {
    return _useUnscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
}

void ObstacleMoveByOffset::_Step(float dt) {
    if (_timerElapsed < _delayTime) return;
    const int count = static_cast<int>(std::min(_frame.size(), _frameOffset.size()));
    const glm::vec3 offset = _initialLocalPositionOffset;
    auto keyAt = [this, offset](int i) {
        const auto index = static_cast<std::size_t>(i);
        const MovingFrameKey& key = _frame[index];
        return QVFrameKeyView<glm::vec3>{key.from + offset, key.to + offset, key.duration,
                                         &_frameOffset[index].pattern};
    };
    glm::vec3 value{0.0f};
    if (_machine.Step(dt, count, _isPingPongLoop, keyAt, value)) transform().setLocalPosition(value);
}

} // namespace game
