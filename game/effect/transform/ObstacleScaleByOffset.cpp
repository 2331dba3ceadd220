#include "game/effect/transform/ObstacleScaleByOffset.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void ObstacleScaleByOffset::awake() {
    if (_frameOffset.empty()) return;
    _BuildFrameFromOffset();
    _started = _beginAtAwake;
}

void ObstacleScaleByOffset::start() {
    _timerElapsed = 0.0f;
}

void ObstacleScaleByOffset::update() {
    if (!_started || !engine().app().isPlaying) return;
    const float dt = _DeltaTime();
    _timerElapsed += dt;
    _Step(dt);
}

void ObstacleScaleByOffset::ResetScale() {
    _machine.Reset();
    _timerElapsed = _delayTime;
    _Step(0.0f);
    _timerElapsed = 0.0f;
}

void ObstacleScaleByOffset::StopScale() {
    ResetScale();
    _started = false;
}

void ObstacleScaleByOffset::_BuildFrameFromOffset() {
    _frame.clear();
    glm::vec3 p = transform().localScale();
    for (const ScaleFrameKeyOffset& offsetKey : _frameOffset) {
        ScalingFrameKey key;
        key.from = p;
        key.to = p + offsetKey.offset;
        key.duration = offsetKey.duration;
        _frame.push_back(key);
        p = key.to;
    }
}

float ObstacleScaleByOffset::_DeltaTime() const {
    return _useUnscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
}

void ObstacleScaleByOffset::_Step(float dt) {
    if (_timerElapsed < _delayTime) return;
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
