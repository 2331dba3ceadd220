/*
 * Swings a transform between two angle offsets over time. Starting and stopping only choose the
 * two ends of a swing and reset the clock; update() does the movement and, after the rest, calls
 * StopEffect() itself. The offsets are added to the pose recorded by _Verify(), which Cleanup()
 * puts back.
 */
#include "game/map/interactable/ContainerBox/QVPfContainerBoxEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace game {

void QVPfContainerBoxEffect::_Verify() {
    // The pose is recorded once; recording it again in mid-swing would make a tilted pose the new
    // base.
    if (_awakeVerified) return;
    _awakeVerified = true;
    if (!_rootEffect) _rootEffect = &transform();
    _originalLocalAngle = _rootEffect->localEulerAngles();
    _originalLocalPos = _rootEffect->localPosition();
    _currentAngle = _startAngle;
}

void QVPfContainerBoxEffect::StartEffect() {
    _Verify();
    if (!_Root()) return;
    if (_started) {
        // Restarts the rest at the end angle.
        _elapsed = std::min(_elapsed, _durationAngle);
        return;
    }
    // Starts from the present angle, so a start during the swing back does not jump.
    _targetAngleFrom = _currentAngle;
    _targetAngleTo = _endAngle;
    _elapsed = 0.0f;
    _started = true;
    _flagEffect = true;
}

void QVPfContainerBoxEffect::StopEffect() {
    _Verify();
    if (!_Root() || !_started) return;
    _targetAngleFrom = _currentAngle;
    _targetAngleTo = _startAngle;
    _elapsed = 0.0f;
    _started = false;
    _flagEffect = true;
}

void QVPfContainerBoxEffect::update() {
    engine::Transform* root = _Root();
    if (!_flagEffect || !root) return;
    _elapsed += engine().time().deltaTime;
    float t = 1.0f;
    if (_durationAngle > 0.0f) t = _curveAngle.evaluate(std::clamp(_elapsed / _durationAngle, 0.0f, 1.0f));
    _currentAngle = _targetAngleFrom + (_targetAngleTo - _targetAngleFrom) * std::clamp(t, 0.0f, 1.0f);
    root->setLocalEulerAngles(_originalLocalAngle + _currentAngle);
    if (_started && _elapsed >= _durationAngle + _autoStopDuration) {
        // Lowered before StopEffect(), which raises it again for the swing back. With 0.25 for
        // both durations, the return starts at 0.5 and ends about 0.25 later.
        _flagEffect = false;
        if (_autoStopDuration > 0.0f) StopEffect();
    } else if (!_started && _elapsed >= _durationAngle) {
        _flagEffect = false;
    }
}

void QVPfContainerBoxEffect::Cleanup() {
    _Verify();
    if (engine::Transform* root = _Root()) {
        root->setLocalEulerAngles(_originalLocalAngle);
        root->setLocalPosition(_originalLocalPos);
    }
    _started = false;
    _flagEffect = false;
    _autoStopDuration = 0.0f;
}

} // namespace game
