/*
 * Drives the offset animators: awake builds the keys, start clears the delay timer and update
 * passes each frame's time to _Step.
 */
#include "game/effect/transform/QVOffsetKeyAnimatorBase.h"

#include "engine/core/Engine.h"

namespace game {

void QVOffsetKeyAnimatorBase::awake() {
    // Without keys nothing is started here, whatever _beginAtAwake says.
    if (!_HasOffsetKeys()) return;
    _BuildFrameFromOffset();
    _started = _beginAtAwake;
}

void QVOffsetKeyAnimatorBase::start() {
    _timerElapsed = 0.0f;
}

void QVOffsetKeyAnimatorBase::update() {
    if (!_started || !engine().app().isPlaying) return;
    const float dt = _DeltaTime();
    _timerElapsed += dt;
    _Step(dt);
}

float QVOffsetKeyAnimatorBase::_DeltaTime() const {
    return _useUnscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
}

} // namespace game
