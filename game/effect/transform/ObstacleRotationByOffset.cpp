/*
 * Turns an object through a chain of angle offsets, in world or local space. _Step begins at the
 * first key when the index is invalid, moves on when a segment's duration is used up and writes
 * the eased angle through _Apply. _rotationFrameLastAngle carries the angle reached into the next
 * segment. _NextSegment counts finished cycles in _rotationTimes, which ends a _rotateOnce run at
 * the next update.
 */
#include "game/effect/transform/ObstacleRotationByOffset.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

void ObstacleRotationByOffset::start() {
    if (_autoStart) _started = true;
}

void ObstacleRotationByOffset::update() {
    if (!_started) return;
    if (_rotateOnce && _rotationTimes > 0) {
        _started = false;
        return;
    }
    if (!engine().app().isPlaying) return;
    const float dt = _useUnscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
    // The delay is counted in scaled time: at speed 2 a delay of 1 is over after 0.5 s. _Step gets
    // dt without the speed, as it applies _speed itself.
    _timerElapsed += dt * _speed;
    // _Step reads a key after _Begin has set index 0, so an empty list must not reach it.
    if (!_rotationFrame.empty()) _Step(dt);
}

void ObstacleRotationByOffset::ResetRotation() {
    _rotationFrameCurrentStartAngle = glm::vec3(0.0f);
    _rotationFrameCurrentEndAngle = glm::vec3(0.0f);
    // An invalid index makes the next _Step call _Begin, which starts from the angles the object
    // has then.
    _rotationFrameCurrentIndex = -1;
    _rotationFrameCurrentDirection = true;
    _rotationFrameCurrentElapsed = 0.0f;
}

// Leaves out _speed and the delay: durations of 1 and 0.5 give 1.5, or 3 with ping-pong.
float ObstacleRotationByOffset::GetDurationForOneTime() const {
    float total = 0.0f;
    for (const RotationKeyOffset& key : _rotationFrame)
        total += key.duration;
    return _rotationFrameIsPingPongLoop ? total * 2.0f : total;
}

void ObstacleRotationByOffset::_Step(float dt) {
    if (_timerElapsed < _rotationFrameDelayTime) return;
    const int count = static_cast<int>(_rotationFrame.size());
    if (_rotationFrameCurrentIndex < 0 || _rotationFrameCurrentIndex >= count) _Begin();
    _rotationFrameCurrentElapsed += _speed * dt;
    const float duration = _rotationFrame[static_cast<std::size_t>(_rotationFrameCurrentIndex)].duration;
    // Unlike the other animators a segment ends on reaching its duration, not on passing it.
    if (_rotationFrameCurrentElapsed >= duration) {
        // The overshoot goes to the next segment: 1.05 against a duration of 1 leaves 0.05.
        _rotationFrameCurrentElapsed -= duration;
        _NextSegment();
    }
    const RotationKeyOffset& key = _rotationFrame[static_cast<std::size_t>(_rotationFrameCurrentIndex)];
    const float t = key.duration > 0.0f ? _rotationFrameCurrentElapsed / key.duration : 1.0f;
    const float e = std::clamp(key.pattern.evaluate(t), 0.0f, 1.0f);
    _Apply(_rotationFrameCurrentStartAngle +
           (_rotationFrameCurrentEndAngle - _rotationFrameCurrentStartAngle) * e);
}

void ObstacleRotationByOffset::_Begin() {
    _rotationFrameCurrentIndex = 0;
    _rotationFrameCurrentDirection = true;
    _rotationFrameCurrentStartAngle =
        _rotateInWorldSpace ? transform().eulerAngles() : transform().localEulerAngles();
    _rotationFrameLastAngle = _rotationFrameCurrentStartAngle;
    _rotationFrameCurrentEndAngle = _rotationFrameCurrentStartAngle + _Turn(0);
    _rotationFrameCurrentElapsed = 0.0f;
}

void ObstacleRotationByOffset::_NextSegment() {
    const int last = static_cast<int>(_rotationFrame.size()) - 1;
    int& index = _rotationFrameCurrentIndex;
    glm::vec3& lastAngle = _rotationFrameLastAngle;
    // Turns of 90 and 45 from angle 0 run 0 to 90 and 90 to 135; ping-pong then goes back 135 to
    // 90 and 90 to 0, while a plain loop goes on from 135 to 225.
    bool forwardAfter = true;
    if (!_rotationFrameIsPingPongLoop) {
        lastAngle += _Turn(index);
        if (++index > last) {
            index = 0;
            ++_rotationTimes;
        }
    } else if (_rotationFrameCurrentDirection) {
        lastAngle += _Turn(index);
        if (index < last) {
            ++index;
        } else {
            // The last key is played again backwards, so the index stays.
            _rotationFrameCurrentDirection = false;
            forwardAfter = false;
        }
    } else if (index > 0) {
        lastAngle -= _Turn(index);
        --index;
        forwardAfter = false;
    } else {
        ++_rotationTimes;
        _rotationFrameCurrentDirection = true;
        lastAngle -= _Turn(0);
    }
    _rotationFrameCurrentStartAngle = lastAngle;
    _rotationFrameCurrentEndAngle = forwardAfter ? lastAngle + _Turn(index) : lastAngle - _Turn(index);
}

void ObstacleRotationByOffset::_Apply(const glm::vec3& angles) {
    // Wrapped only on output: the running angles may pass 360, so a segment from 350 to 380 blends
    // without a jump.
    const glm::vec3 wrapped(_Wrap(angles.x), _Wrap(angles.y), _Wrap(angles.z));
    if (_rotateInWorldSpace)
        transform().setEulerAngles(wrapped);
    else
        transform().setLocalEulerAngles(wrapped);
}

float ObstacleRotationByOffset::_Wrap(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 here.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

} // namespace game
