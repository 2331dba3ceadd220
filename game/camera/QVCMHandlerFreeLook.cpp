/*
 * Holds a preset of free-look camera values and applies the flagged ones to a camera, either at
 * once or over several frames. A move starts in BeginMoveCamera, and update then carries it on
 * with a linear or a damped step. Both steps gather camera values into a Values set, blend it
 * towards the preset and write it back through _Write, the one place where the override flags
 * decide what changes. A separate rotation can keep turning the x axis, and the steps leave that
 * axis alone while it does.
 */
#include "game/camera/QVCMHandlerFreeLook.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

// How near a value must come to its target for a damped move to end; such a move only closes in
// and may never arrive exactly.
constexpr float kSettleDistance = 0.01f;
// Frame times are summed in floats; a move of exactly its duration must end on that frame.
constexpr float kTimeTolerance = 1e-5f;

// Null when the camera looks at nothing; readers and writers then skip the look-at values.
engine::Transform* LookAtOf(const engine::FreeLookCamera& camera) {
    return camera.lookAt ? &camera.lookAt->transform() : nullptr;
}

// Gives a at 0 and b at 1 and does not limit t itself; the callers clamp it first.
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}
engine::Orbit Mix(const engine::Orbit& a, const engine::Orbit& b, float t) {
    return engine::Orbit(Mix(a.height, b.height, t), Mix(a.radius, b.radius, t));
}

} // namespace

// The y axis runs from 0 to 1, so a request for 1.4 is stored as 1.
void QVCMHandlerFreeLook::SetYAxisValue(float v) {
    _yAxisValue = std::clamp(v, 0.0f, 1.0f);
}

// Built anew on each step, so changes to the preset, or a moving camera position transform, are
// picked up during a move.
QVCMHandlerFreeLook::Values QVCMHandlerFreeLook::_Targets() const {
    Values v;
    v.fieldOfView = _FieldOfView;
    v.xAxis = _xAxisValue;
    v.yAxis = _yAxisValue;
    // Listed top, middle, bottom. _Read copies the camera's orbits whole and _Blend pairs them by
    // index, so the order has to match the camera's.
    v.rigs = {_topRig, _middleRig, _bottomRig};
    v.lookAtPosition = _lookAtObjectPosition;
    v.lookAtRotation = _lookAtObjectRotation;
    // The zero is only a filler: _Write does not touch the camera's position when no transform is
    // set.
    v.cameraPosition = _cameraPosition ? _cameraPosition->position() : glm::vec3(0.0f);
    return v;
}

QVCMHandlerFreeLook::Values QVCMHandlerFreeLook::_Read(const engine::FreeLookCamera& camera) {
    Values v;
    v.fieldOfView = camera.lens.fieldOfView;
    v.xAxis = camera.xAxisValue;
    v.yAxis = camera.yAxisValue();
    v.rigs = camera.orbits;
    if (engine::Transform* lookAt = LookAtOf(camera)) {
        v.lookAtPosition = lookAt->position();
        // Local angles are read here and written back in _Write, while the position uses the plain
        // position on both sides; the pairs have to stay matched.
        v.lookAtRotation = lookAt->localEulerAngles();
    }
    v.cameraPosition = camera.transform().position();
    return v;
}

// Values without a flag stay as they are on the camera. withX is false while the rotation runs,
// since writing the axis would undo the turning.
void QVCMHandlerFreeLook::_Write(engine::FreeLookCamera& camera, const Values& v, bool withX) const {
    if (_overrideFieldOfView) camera.lens.fieldOfView = v.fieldOfView;
    if (_overrideXAxisValue && withX) camera.xAxisValue = v.xAxis;
    if (_overrideYAxisValue) camera.setYAxisValue(v.yAxis);
    if (_overrideTopRig) camera.orbits[engine::FreeLookCamera::kTopRig] = v.rigs[0];
    if (_overrideMiddleRig) camera.orbits[engine::FreeLookCamera::kMiddleRig] = v.rigs[1];
    if (_overrideBottomRig) camera.orbits[engine::FreeLookCamera::kBottomRig] = v.rigs[2];
    if (engine::Transform* lookAt = LookAtOf(camera)) {
        if (_overrideLookAtObjectPosition) lookAt->setPosition(v.lookAtPosition);
        if (_overrideLookAtObjectRotation) lookAt->setLocalEulerAngles(v.lookAtRotation);
    }
    if (_overrideCameraPosition && _cameraPosition) camera.transform().setPosition(v.cameraPosition);
}

// Mixes all values, flagged or not, because _Write filters them later. Angles are treated as plain
// numbers: an x axis going from 350 to 10 is at 180 halfway.
QVCMHandlerFreeLook::Values QVCMHandlerFreeLook::_Blend(const Values& from, const Values& to, float t) {
    Values v;
    v.fieldOfView = Mix(from.fieldOfView, to.fieldOfView, t);
    v.xAxis = Mix(from.xAxis, to.xAxis, t);
    v.yAxis = Mix(from.yAxis, to.yAxis, t);
    for (std::size_t i = 0; i < v.rigs.size(); ++i)
        v.rigs[i] = Mix(from.rigs[i], to.rigs[i], t);
    v.lookAtPosition = Mix(from.lookAtPosition, to.lookAtPosition, t);
    // Per Euler component, as the rotation is authored.
    v.lookAtRotation = Mix(from.lookAtRotation, to.lookAtRotation, t);
    v.cameraPosition = Mix(from.cameraPosition, to.cameraPosition, t);
    return v;
}

void QVCMHandlerFreeLook::BeginMoveCamera(engine::FreeLookCamera* camera, bool bMoveInstantly) {
    if (!camera) return;
    // A duration of zero or less counts as instant, which also keeps _LinearStep from dividing by
    // zero.
    if (bMoveInstantly || _movingDuration <= 0.0f) {
        _Write(*camera, _Targets(), true);
        return;
    }
    _moveByDampen = false;
    _elapsed = 0.0f;
    _started = true;
    // Taken once at the start, so that a linear move blends from fixed values and not from its own
    // last result.
    _original = _Read(*camera);
    _targetCamera = engine::Ref<engine::FreeLookCamera>(camera);
}

void QVCMHandlerFreeLook::BeginMoveCameraByDampen(engine::FreeLookCamera* camera, float dampenValue) {
    // Has to come before the two lines below, because BeginMoveCamera switches damping off. A
    // preset duration of zero or less still applies the values at once here.
    BeginMoveCamera(camera, false);
    _dampenValue = dampenValue;
    _moveByDampen = true;
}

// Takes over the lens, axes and orbits whether flagged or not, and leaves the flags as they are.
// The look-at position is copied separately by CopyLookAtObject.
void QVCMHandlerFreeLook::CopyFreeLookCamera(const engine::FreeLookCamera* camera) {
    if (!camera) return;
    _FieldOfView = camera->lens.fieldOfView;
    _xAxisValue = camera->xAxisValue;
    _yAxisValue = camera->yAxisValue();
    _topRig = camera->orbits[engine::FreeLookCamera::kTopRig];
    _middleRig = camera->orbits[engine::FreeLookCamera::kMiddleRig];
    _bottomRig = camera->orbits[engine::FreeLookCamera::kBottomRig];
}

void QVCMHandlerFreeLook::CopyLookAtObject(const engine::Transform* transform) {
    if (transform) _lookAtObjectPosition = transform->position();
}

// Only this preset's own flags decide what changes; those of a and b are ignored. Either may be
// this preset itself, as each value is read before it is overwritten.
void QVCMHandlerFreeLook::Lerp(const QVCMHandlerFreeLook& a, const QVCMHandlerFreeLook& b, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    if (_overrideFieldOfView) _FieldOfView = Mix(a._FieldOfView, b._FieldOfView, t);
    if (_overrideXAxisValue) _xAxisValue = Mix(a._xAxisValue, b._xAxisValue, t);
    if (_overrideYAxisValue) _yAxisValue = Mix(a._yAxisValue, b._yAxisValue, t);
    if (_overrideTopRig) _topRig = Mix(a._topRig, b._topRig, t);
    if (_overrideMiddleRig) _middleRig = Mix(a._middleRig, b._middleRig, t);
    if (_overrideBottomRig) _bottomRig = Mix(a._bottomRig, b._bottomRig, t);
    if (_overrideLookAtObjectPosition)
        _lookAtObjectPosition = Mix(a._lookAtObjectPosition, b._lookAtObjectPosition, t);
    if (_overrideLookAtObjectRotation)
        _lookAtObjectRotation = Mix(a._lookAtObjectRotation, b._lookAtObjectRotation, t);
}

void QVCMHandlerFreeLook::update() {
    const float dt = engine().time().deltaTime;
    // Runs before the test for a move, so turning goes on after a move has ended, as long as the
    // target camera is there. A speed of 90 over a frame of 0.02 adds 1.8.
    if (_targetCamera && _startedRotation) _targetCamera->xAxisValue += _rotationSpeed * dt;
    if (!_started) return;
    // The camera may no longer be there in the middle of a move; the move is then dropped instead
    // of using an empty reference.
    if (!_targetCamera) {
        _started = false;
        return;
    }
    if (_moveByDampen)
        _DampenedStep(dt);
    else
        _LinearStep(dt);
}

void QVCMHandlerFreeLook::_LinearStep(float dt) {
    _elapsed += dt;
    // With a duration of 2, 0.5 elapsed gives 0.25, so a field of view going from 40 to 60 stands
    // at 45.
    const float t = _elapsed + kTimeTolerance >= _movingDuration
                        ? 1.0f
                        : std::clamp(_elapsed / _movingDuration, 0.0f, 1.0f);
    _Write(*_targetCamera, _Blend(_original, _Targets(), t), !_startedRotation);
    if (t >= 1.0f) _started = false;
}

// Lists the same flags that _Write obeys. A new override has to be added to both, and to
// _AnySettled, or damped moves will miss it.
bool QVCMHandlerFreeLook::_AnyFlagged() const {
    return _overrideFieldOfView || _overrideXAxisValue || _overrideYAxisValue || _overrideTopRig ||
           _overrideMiddleRig || _overrideBottomRig || _overrideLookAtObjectPosition ||
           _overrideLookAtObjectRotation || _overrideCameraPosition;
}

// Counts only values that _Write can really change: the look-at ones need a look-at object, the
// camera position needs its transform, and the x axis must not be turning.
bool QVCMHandlerFreeLook::_AnySettled(const Values& now, const Values& target) const {
    auto near = [](float a, float b) { return std::abs(a - b) <= kSettleDistance; };
    auto nearV = [](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(a, b) <= kSettleDistance;
    };
    auto nearRig = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        // One matching part is enough: a height of 2.005 against 2 settles the rig even if the
        // radius is still far off.
        return near(now.rigs[k].height, target.rigs[k].height) ||
               near(now.rigs[k].radius, target.rigs[k].radius);
    };
    const bool hasLookAt = LookAtOf(*_targetCamera) != nullptr;
    return (_overrideFieldOfView && near(now.fieldOfView, target.fieldOfView)) ||
           (_overrideXAxisValue && !_startedRotation && near(now.xAxis, target.xAxis)) ||
           (_overrideYAxisValue && near(now.yAxis, target.yAxis)) || (_overrideTopRig && nearRig(0)) ||
           (_overrideMiddleRig && nearRig(1)) || (_overrideBottomRig && nearRig(2)) ||
           (hasLookAt && _overrideLookAtObjectPosition && nearV(now.lookAtPosition, target.lookAtPosition)) ||
           (hasLookAt && _overrideLookAtObjectRotation && nearV(now.lookAtRotation, target.lookAtRotation)) ||
           (_overrideCameraPosition && _cameraPosition && nearV(now.cameraPosition, target.cameraPosition));
}

void QVCMHandlerFreeLook::_DampenedStep(float dt) {
    engine::FreeLookCamera& camera = *_targetCamera;
    const Values target = _Targets();
    // With nothing flagged no value could ever settle, so the move would go on for good. The
    // linear step needs no such test because its time runs out.
    if (!_AnyFlagged()) {
        _started = false;
        return;
    }
    const float f = std::clamp(MyHelper::DampenFactor(_dampenValue, dt), 0.0f, 1.0f);
    // Starts from the camera's present values and not from _original, so steps shrink towards the
    // target. With a factor of 0.25, a field of view going from 40 to 60 passes 45 and then 48.75.
    const Values now = _Blend(_Read(camera), target, f);
    _Write(camera, now, !_startedRotation);
    // One value close enough settles the whole move: everything snaps to its target.
    if (!_AnySettled(now, target)) return;
    _Write(camera, target, !_startedRotation);
    _started = false;
}

} // namespace game
