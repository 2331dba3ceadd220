/*
 * Declares the component that picks the visible free-look camera and steers the shared look-at
 * object. Callers choose a camera through the SetActiveCamera methods, and these all lead to one
 * private switch that remembers the current choice. Look-at moves are asked for once and then
 * advanced by update, so they progress only while this component is updated. Position and rotation
 * each have their own flag, timer, end points and callback.
 */
#pragma once

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "game/framework/tasksystem/InputCameraServices.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace game {

// Switches by activity among its own free-look cameras (level start, play, custom) and moves the shared
// look-at object, by following a target or by timed moves. Following suppresses the timed moves.
class ControllerCameraChanger : public engine::Component, public IControllerCameraChanger {
public:
    // Exposes the camera and look-at references and two noise settings by name. The names are
    // plain strings, so renaming a member does not rename its field.
    static void describe(engine::FieldList<ControllerCameraChanger>& fields) {
        using T = ControllerCameraChanger;
        fields.field("_camLevelStart", &T::_camLevelStart)
            .field("_camCharacterPlay", &T::_camCharacterPlay)
            .field("_camCharacterCustom", &T::_camCharacterCustom)
            .field("_virtualCameraLookAtParent", &T::_virtualCameraLookAtParent)
            .field("_virtualCameraLookAtObject", &T::_virtualCameraLookAtObject)
            .field("_noiseCamShakeAmplitude", &T::_noiseCamShakeAmplitude)
            .field("_noiseCamShakeFrequency", &T::_noiseCamShakeFrequency);
    }

    using Callback = std::function<void()>;

    engine::FreeLookCamera* CamCharacterPlay() const { return _camCharacterPlay.get(); }
    // Also null right after awake, which switches the play camera on without keeping it recorded.
    engine::VirtualCamera* ActiveCamera() const { return _activeCamera.get(); }

    void SetActiveCameraPlay() { _SetActiveCamera(_camCharacterPlay.get()); }
    void SetActiveCameraLevelStart() { _SetActiveCamera(_camLevelStart.get()); }
    // Passes null, which matches no listed camera, so a switch from a recorded camera turns them
    // all off.
    void SetActiveCameraAllOff() { _SetActiveCamera(nullptr); }
    void OverrideVirtualCamera(engine::VirtualCamera* cam) { _SetActiveCamera(cam); }
    // Copies the preset's values onto the custom camera at once, whatever move duration the preset
    // has.
    void SetActiveCameraCustom(IQVCMHandlerFreeLook* overrideCamera) override;

    // Reads the look-at object itself, whereas the setters and following move its parent. Gives
    // the origin when no object is set.
    glm::vec3 GetLookAtObjectPosition() const;
    // onComplete may be empty. It can run inside this call, when the duration is not positive or a
    // target is being followed, so callers must be ready for that.
    void SetLookAtObjectPosition(const glm::vec3& pos, float duration, Callback onComplete);
    void SetLookAtObjectRotation(const glm::quat& rotation, float duration, Callback onComplete);
    // followingDampen is turned into a share of the remaining distance each frame; applyRotation
    // makes the parent also face the target's forward direction.
    void BeginFollowing(engine::Transform* follow, const glm::vec3& offset, bool applyRotation,
                        float followingDampen);
    void StopFollowing();
    void SetPlayCameraLenzOrthoSize(float orthoSize);

    // Sets the gains of the noise on each of the camera's rigs that has one.
    static void _SetNoise(engine::FreeLookCamera* camera, float amplitude, float frequency);

    void awake() override;
    void update() override;

private:
    void _SetActiveCamera(engine::VirtualCamera* cam);
    void _NoiseStep(float dt);
    void _LookAtStep(float dt);

protected:
    engine::Ref<engine::FreeLookCamera> _camLevelStart;
    engine::Ref<engine::FreeLookCamera> _camCharacterPlay;
    engine::Ref<engine::FreeLookCamera> _camCharacterCustom;
    // The transform that is actually moved and turned; without it requests complete at once and
    // nothing moves.
    engine::Ref<engine::Transform> _virtualCameraLookAtParent;
    engine::Ref<engine::Transform> _virtualCameraLookAtObject;
    float _noiseCamShakeAmplitude = 1.0f;
    float _noiseCamShakeFrequency = 0.25f;
    engine::Ref<engine::VirtualCamera> _activeCamera;
    // Held only for a timed move; instant requests call theirs directly and do not store it.
    Callback _OnCompleteSetLookAtFollowingPosition;
    Callback _OnCompleteSetLookAtFollowingRotation;
    // The cameras that a switch may turn off, filled in awake with those that are set.
    std::vector<engine::Ref<engine::FreeLookCamera>> _virtualCameras;
    // Non-empty means following is on; there is no separate flag for it.
    engine::Ref<engine::Transform> _lookAtFollowing;
    glm::vec3 _lookAtFollowingOffset{0.0f};
    float _lookAtFollowingDampen = 4.0f;
    bool _lookAtFollowingUpdateRotation = true;
    float _noiseElapsed = 0.0f;
    float _noiseDuration = 0.3f;
    // Nothing records a shaken camera yet; the reset below is ready for when something does.
    engine::Ref<engine::FreeLookCamera> _noiseCamera;
    // True while a position move is running; the timer and end points below mean something only
    // then.
    bool _flagSetPosition = false;
    float _setPositionElapsed = 0.0f;
    float _setPositionDuration = 0.01f;
    glm::vec3 _posSetBegin{0.0f};
    glm::vec3 _posSetEnd{0.0f};
    bool _flagSetRotation = false;
    float _setRotationElapsed = 0.0f;
    float _setRotationDuration = 0.01f;
    // The identity rotation: glm's constructor takes w first.
    glm::quat _rotSetBegin{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _rotSetEnd{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace game
