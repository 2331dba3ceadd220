/*
 * Shows one of a set of free-look cameras by switching game objects on and off, and moves the
 * object they look at. Requests for a camera end in _SetActiveCamera, which switches the other
 * listed cameras off before it switches the wanted one on. Look-at requests only record a goal,
 * unless they take effect at once; update then carries them out frame by frame in _LookAtStep. A
 * followed target comes first there, and timed moves run only while there is none.
 */
#include "game/camera/ControllerCameraChanger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/camera/QVCMHandlerFreeLook.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

namespace {

// Shortest timed move. A request for 0.001 seconds runs as 0.01, which also keeps the division in
// Progress away from zero.
constexpr float kMinMoveDuration = 0.01f;
// Frame times are summed in floats; a move of exactly its duration must end on that frame.
constexpr float kTimeTolerance = 1e-5f;

// Share of the move that is done, from 0 to 1. With a duration of 0.5, 0.25 elapsed gives 0.5, and
// 0.499995 already gives 1 because of the tolerance.
float Progress(float elapsed, float duration) {
    return elapsed + kTimeTolerance >= duration ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f);
}

glm::quat Nlerp(glm::quat a, glm::quat b, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    // A weighted sum of unit quaternions is shorter than one, so it is normalized to remain a
    // valid rotation.
    return glm::normalize(a * (1.0f - t) + b * t);
}

} // namespace

void ControllerCameraChanger::awake() {
    // Setup needs at least one camera and both look-at transforms; otherwise the camera list stays
    // empty.
    if (!_camLevelStart && !_camCharacterPlay && !_camCharacterCustom) return;
    if (!_virtualCameraLookAtParent || !_virtualCameraLookAtObject) return;
    for (const auto& cam : {_camLevelStart, _camCharacterPlay, _camCharacterCustom}) {
        if (!cam) continue;
        _virtualCameras.push_back(cam);
        // All cameras start switched off, so that just the play camera is on afterwards.
        cam->gameObject().setActive(false);
    }
    _SetActiveCamera(_camCharacterPlay.get());
    // Forgotten so that a later request for the play camera is carried out, not skipped.
    _activeCamera = engine::Ref<engine::VirtualCamera>();
}

void ControllerCameraChanger::_SetActiveCamera(engine::VirtualCamera* cam) {
    // Asking again for the recorded camera does nothing, so repeated requests do not toggle game
    // objects.
    if (cam == _activeCamera.get()) return;
    _activeCamera = engine::Ref<engine::VirtualCamera>(cam);
    for (const auto& listed : _virtualCameras)
        if (listed && listed.get() != cam) listed->gameObject().setActive(false);
    if (cam) cam->gameObject().setActive(true);
}

void ControllerCameraChanger::SetActiveCameraCustom(IQVCMHandlerFreeLook* overrideCamera) {
    if (!_camCharacterCustom) return;
    // The preset is written in one go before the camera is switched on, so the camera appears with
    // its values in place. A null handler, or one of another type, leaves the camera's current
    // values.
    if (auto* preset = dynamic_cast<QVCMHandlerFreeLook*>(overrideCamera))
        preset->BeginMoveCamera(_camCharacterCustom.get(), true);
    _SetActiveCamera(_camCharacterCustom.get());
}

glm::vec3 ControllerCameraChanger::GetLookAtObjectPosition() const {
    return _virtualCameraLookAtObject ? _virtualCameraLookAtObject->position() : glm::vec3(0.0f);
}

// While a target is followed the parent is not moved at all, yet onComplete still runs at once, so
// callers waiting on it are not held up. A duration of zero or less moves the parent immediately
// and stops a running position move.
void ControllerCameraChanger::SetLookAtObjectPosition(const glm::vec3& pos, float duration,
                                                      Callback onComplete) {
    if (_virtualCameraLookAtParent && !_lookAtFollowing) {
        if (duration > 0.0f) {
            // Starts from where the parent is now, so a new request in the middle of a move
            // continues from there. The callback of the replaced move is dropped.
            _posSetBegin = _virtualCameraLookAtParent->position();
            _posSetEnd = pos;
            _setPositionDuration = std::max(duration, kMinMoveDuration);
            _setPositionElapsed = 0.0f;
            _flagSetPosition = true;
            _OnCompleteSetLookAtFollowingPosition = std::move(onComplete);
            return;
        }
        _virtualCameraLookAtParent->setPosition(pos);
        _flagSetPosition = false;
    }
    if (onComplete) onComplete();
}

// Follows the same rules as the position move but keeps its own timer and callback, so both can
// run together with different durations.
void ControllerCameraChanger::SetLookAtObjectRotation(const glm::quat& rotation, float duration,
                                                      Callback onComplete) {
    if (_virtualCameraLookAtParent && !_lookAtFollowing) {
        if (duration > 0.0f) {
            _rotSetBegin = _virtualCameraLookAtParent->rotation();
            _rotSetEnd = rotation;
            _setRotationDuration = std::max(duration, kMinMoveDuration);
            _setRotationElapsed = 0.0f;
            _flagSetRotation = true;
            _OnCompleteSetLookAtFollowingRotation = std::move(onComplete);
            return;
        }
        _virtualCameraLookAtParent->setRotation(rotation);
        _flagSetRotation = false;
    }
    if (onComplete) onComplete();
}

// A null target ends following and leaves timed moves alone. The offset is added to the target's
// position as it is, not turned with the target.
void ControllerCameraChanger::BeginFollowing(engine::Transform* follow, const glm::vec3& offset,
                                             bool applyRotation, float followingDampen) {
    _lookAtFollowing = engine::Ref<engine::Transform>(follow);
    _lookAtFollowingOffset = offset;
    _lookAtFollowingUpdateRotation = applyRotation;
    _lookAtFollowingDampen = followingDampen;
    if (!follow) return;
    // Following takes over: the timed moves stop without their callbacks.
    _flagSetPosition = false;
    _flagSetRotation = false;
}

// The parent stays where following left it. Timed moves stopped by BeginFollowing do not resume.
void ControllerCameraChanger::StopFollowing() {
    if (!_lookAtFollowing) return;
    _lookAtFollowing = engine::Ref<engine::Transform>();
    _lookAtFollowingOffset = glm::vec3(0.0f);
}

void ControllerCameraChanger::SetPlayCameraLenzOrthoSize(float orthoSize) {
    if (_camCharacterPlay) _camCharacterPlay->lens.orthographicSize = orthoSize;
}

void ControllerCameraChanger::_SetNoise(engine::FreeLookCamera* camera, float amplitude, float frequency) {
    if (!camera) return;
    for (int rig = engine::FreeLookCamera::kTopRig; rig <= engine::FreeLookCamera::kBottomRig; ++rig) {
        if (engine::CameraNoise* noise = camera->rigNoise(rig)) {
            noise->amplitudeGain = amplitude;
            noise->frequencyGain = frequency;
        }
    }
}

void ControllerCameraChanger::update() {
    const float dt = engine().time().deltaTime;
    _NoiseStep(dt);
    _LookAtStep(dt);
}

void ControllerCameraChanger::_NoiseStep(float dt) {
    if (!_noiseCamera) return;
    _noiseElapsed += dt;
    if (_noiseElapsed < _noiseDuration) return;
    _SetNoise(_noiseCamera.get(), 0.0f, 0.0f);
    _noiseElapsed = 0.0f;
    _noiseCamera = engine::Ref<engine::FreeLookCamera>();
}

void ControllerCameraChanger::_LookAtStep(float dt) {
    engine::Transform* parent = _virtualCameraLookAtParent.get();
    if (!parent) return;
    if (engine::Transform* target = _lookAtFollowing.get()) {
        // Clamped to 1 so that a long frame cannot carry the parent past its goal.
        const float f = std::clamp(MyHelper::DampenFactor(_lookAtFollowingDampen, dt), 0.0f, 1.0f);
        const glm::vec3 goal = target->position() + _lookAtFollowingOffset;
        // Covers a share of the remaining distance each frame: with a factor of 0.25 and 8 units
        // to go, the parent moves 2, then 1.5. The direction below is taken over directly, without
        // damping.
        parent->setPosition(parent->position() + (goal - parent->position()) * f);
        if (_lookAtFollowingUpdateRotation) parent->setForward(target->forward());
        return;
    }
    if (_flagSetPosition) {
        _setPositionElapsed += dt;
        const float t = Progress(_setPositionElapsed, _setPositionDuration);
        parent->setPosition(_posSetBegin + (_posSetEnd - _posSetBegin) * t);
        if (t >= 1.0f) {
            // The flag is cleared and the callback moved out before the call, so the callback may
            // start a new position move without it being cancelled or its own callback lost.
            _flagSetPosition = false;
            if (auto done = std::move(_OnCompleteSetLookAtFollowingPosition)) done();
        }
    }
    // Tested after the position callback has run; if that callback began following a target, the
    // rotation move is already off.
    if (_flagSetRotation) {
        _setRotationElapsed += dt;
        const float t = Progress(_setRotationElapsed, _setRotationDuration);
        parent->setRotation(Nlerp(_rotSetBegin, _rotSetEnd, t));
        if (t >= 1.0f) {
            _flagSetRotation = false;
            if (auto done = std::move(_OnCompleteSetLookAtFollowingRotation)) done();
        }
    }
}

} // namespace game
