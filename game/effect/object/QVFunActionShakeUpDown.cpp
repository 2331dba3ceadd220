/*
 * Plays a height curve over a fixed cycle, as an offset from the position recorded in `awake`.
 * `update` does nothing until an action is started.
 */
#include "game/effect/object/QVFunActionShakeUpDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

engine::AnimationCurve QVFunActionShakeUpDown::_DefaultPattern() {
    // Two quick dips in the first half of the cycle, then rest.
    return engine::AnimationCurve(
        {{0.0f, 0.0f}, {0.125f, -0.2f}, {0.25f, 0.0f}, {0.375f, -0.2f}, {0.5f, 0.0f}, {1.0f, 0.0f}});
}

void QVFunActionShakeUpDown::awake() {
    if (_movePivot) _originalLocalPos = _movePivot->localPosition();
}

void QVFunActionShakeUpDown::start() {
    if (_autoStart) StartAction();
}

void QVFunActionShakeUpDown::StartAction() {
    // Starting switches repetition on whatever the loaded setting was; a single cycle needs a
    // `StopAction` after it.
    _repeat = true;
    _remainedCount = 1;
}

void QVFunActionShakeUpDown::update() {
    if (_remainedCount <= 0 || !_movePivot) return;
    _elapsed += engine().time().deltaTime;
    const float t = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
    _movePivot->setLocalPosition(_originalLocalPos + glm::vec3(0.0f, _movePattern.evaluate(t), 0.0f));
    if (t < 1.0f) return;
    _remainedCount = _repeat ? 1 : 0;
    // The overshoot goes into the next cycle to keep the rhythm: 0.625 s into a 0.5 s cycle leaves
    // 0.125 s.
    _elapsed -= _duration;
}

} // namespace game
