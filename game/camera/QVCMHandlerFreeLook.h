/*
 * Holds the target framing of a free-look camera and the running state of a move towards it.
 * Callers fill the targets and their flags, or copy them from a camera or transform, then hand a
 * camera to one of the two Begin calls; a move that is not instant goes on through update. Values
 * is the common form in which targets, readings and blends meet before they are written to the
 * camera. Moving and turning are separate states that can both concern the X axis.
 */
#pragma once

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "game/framework/tasksystem/InputCameraServices.h"

#include <array>
#include <glm/vec3.hpp>

namespace game {

// A free-look camera preset: target values, each with a flag saying whether the preset sets it. Applying
// copies the flagged values at once, or moves the camera to them over `_movingDuration` or by dampening.
class QVCMHandlerFreeLook : public engine::Component, public IQVCMHandlerFreeLook {
public:
    static void describe(engine::FieldList<QVCMHandlerFreeLook>& fields) {
        using T = QVCMHandlerFreeLook;
        // The names bind the preset's own fields by member pointer. Run state such as _started,
        // _elapsed and _original is not listed, nor are _rotationSpeed and _dampenValue, so these
        // begin from their initialisers below.
        fields.field("_movingDuration", &T::_movingDuration)
            .field("_overrideFieldOfView", &T::_overrideFieldOfView)
            .field("_FieldOfView", &T::_FieldOfView)
            .field("_overrideXAxisValue", &T::_overrideXAxisValue)
            .field("_xAxisValue", &T::_xAxisValue)
            .field("_overrideYAxisValue", &T::_overrideYAxisValue)
            .field("_yAxisValue", &T::_yAxisValue)
            .field("_overrideTopRig", &T::_overrideTopRig)
            .field("_topRig", &T::_topRig)
            .field("_overrideMiddleRig", &T::_overrideMiddleRig)
            .field("_middleRig", &T::_middleRig)
            .field("_overrideBottomRig", &T::_overrideBottomRig)
            .field("_bottomRig", &T::_bottomRig)
            .field("_overrideLookAtObjectPosition", &T::_overrideLookAtObjectPosition)
            .field("_lookAtObjectPosition", &T::_lookAtObjectPosition)
            .field("_overrideLookAtObjectRotation", &T::_overrideLookAtObjectRotation)
            .field("_lookAtObjectRotation", &T::_lookAtObjectRotation)
            .field("_overrideCameraPosition", &T::_overrideCameraPosition)
            .field("_cameraPosition", &T::_cameraPosition);
    }

    // Properties.
    float Duration() const override { return _movingDuration; }
    void SetDuration(float v) { _movingDuration = v; }
    bool OverrideFieldOfView() const { return _overrideFieldOfView; }
    void SetOverrideFieldOfView(bool v) { _overrideFieldOfView = v; }
    float FieldOfView() const { return _FieldOfView; }
    // Setting a value does not raise its flag: SetFieldOfView(60) alone leaves
    // _overrideFieldOfView false, and the preset then leaves the camera's field of view as it is.
    // SetCameraPositionTarget is different and takes both at once.
    void SetFieldOfView(float v) { _FieldOfView = v; }
    bool OverrideXAxisValue() const { return _overrideXAxisValue; }
    void SetOverrideXAxisValue(bool v) { _overrideXAxisValue = v; }
    float XAxisValue() const { return _xAxisValue; }
    void SetXAxisValue(float v) { _xAxisValue = v; }
    bool OverrideYAxisValue() const { return _overrideYAxisValue; }
    void SetOverrideYAxisValue(bool v) { _overrideYAxisValue = v; }
    float YAxisValue() const { return _yAxisValue; }
    void SetYAxisValue(float v);
    bool OverrideTopRig() const { return _overrideTopRig; }
    void SetOverrideTopRig(bool v) { _overrideTopRig = v; }
    // Returned by value, so editing the result changes nothing here until it goes back through
    // SetTopRig.
    engine::Orbit TopRig() const { return _topRig; }
    void SetTopRig(const engine::Orbit& v) { _topRig = v; }
    bool OverrideMiddleRig() const { return _overrideMiddleRig; }
    void SetOverrideMiddleRig(bool v) { _overrideMiddleRig = v; }
    engine::Orbit MiddleRig() const { return _middleRig; }
    void SetMiddleRig(const engine::Orbit& v) { _middleRig = v; }
    bool OverrideBottomRig() const { return _overrideBottomRig; }
    void SetOverrideBottomRig(bool v) { _overrideBottomRig = v; }
    engine::Orbit BottomRig() const { return _bottomRig; }
    void SetBottomRig(const engine::Orbit& v) { _bottomRig = v; }
    bool OverrideLookAtObjectPosition() const { return _overrideLookAtObjectPosition; }
    void SetOverrideLookAtObjectPosition(bool v) { _overrideLookAtObjectPosition = v; }
    glm::vec3 LookAtObjectPosition() const { return _lookAtObjectPosition; }
    void SetLookAtObjectPosition(const glm::vec3& v) { _lookAtObjectPosition = v; }
    bool OverrideLookAtObjectRotation() const { return _overrideLookAtObjectRotation; }
    void SetOverrideLookAtObjectRotation(bool v) { _overrideLookAtObjectRotation = v; }
    glm::vec3 LookAtObjectRotation() const { return _lookAtObjectRotation; }
    void SetLookAtObjectRotation(const glm::vec3& v) { _lookAtObjectRotation = v; }
    // Flag and transform change together, and neither is checked against the other: passing true
    // with a null target stores exactly that pair.
    void SetCameraPositionTarget(bool overridePosition, engine::Transform* target) {
        _overrideCameraPosition = overridePosition;
        _cameraPosition = engine::Ref<engine::Transform>(target);
    }
    void SetDampenValue(float v) { _dampenValue = v; }
    // Covers the move alone; a rotation begun with BeginCameraRotation does not make this true.
    bool IsMoving() const { return _started; }

    void BeginMoveCamera(engine::FreeLookCamera* camera, bool bMoveInstantly);
    void BeginMoveCameraByDampen(engine::FreeLookCamera* camera, float dampenValue);
    // Drops the move where it stands: the camera is not touched, _elapsed, _original and
    // _targetCamera keep their last contents, and the rotation flag stays as it was.
    void StopMoveCamera() { _started = false; }
    void BeginCameraRotation() { _startedRotation = true; }
    void StopCamereaRotation() { _startedRotation = false; }
    // The const camera shows the direction: values go from the camera into this preset, the
    // reverse of BeginMoveCamera.
    void CopyFreeLookCamera(const engine::FreeLookCamera* camera);
    void CopyLookAtObject(const engine::Transform* transform);
    // Blends the overridden targets of a and b (the camera position excepted).
    void Lerp(const QVCMHandlerFreeLook& a, const QVCMHandlerFreeLook& b, float factor);

    void update() override;

private:
    // The camera's values in one set, so that the moves treat every value alike.
    struct Values {
        float fieldOfView = 40.0f;
        float xAxis = 0.0f;
        float yAxis = 0.5f;
        std::array<engine::Orbit, 3> rigs{};
        glm::vec3 lookAtPosition{0.0f};
        glm::vec3 lookAtRotation{0.0f};
        // A plain position, where the preset holds a transform: once a set is filled, moving that
        // transform no longer alters it.
        glm::vec3 cameraPosition{0.0f};
    };

    // Values carries no flags, so a target set has to be read together with the _override fields
    // of the same preset.
    Values _Targets() const;
    static Values _Read(const engine::FreeLookCamera& camera);
    // Writes the flagged values; `withX` false leaves the X axis to the automatic turning.
    void _Write(engine::FreeLookCamera& camera, const Values& v, bool withX) const;
    // Static, so it cannot see the flags and may blend unflagged values too; _Write is where those
    // are held back.
    static Values _Blend(const Values& from, const Values& to, float t);
    bool _AnyFlagged() const;
    bool _AnySettled(const Values& now, const Values& target) const;
    void _LinearStep(float dt);
    void _DampenedStep(float dt);

    float _movingDuration = 0.75f;
    bool _overrideFieldOfView = false;
    float _FieldOfView = 40.0f;
    bool _overrideXAxisValue = false;
    float _xAxisValue = 0.0f;
    bool _overrideYAxisValue = false;
    float _yAxisValue = 0.5f;
    bool _overrideTopRig = false;
    engine::Orbit _topRig{12.0f, 22.0f};
    bool _overrideMiddleRig = false;
    engine::Orbit _middleRig{6.0f, 38.0f};
    bool _overrideBottomRig = false;
    engine::Orbit _bottomRig{1.0f, 22.0f};
    bool _overrideLookAtObjectPosition = false;
    glm::vec3 _lookAtObjectPosition{0.0f, 2.0f, 0.0f};
    // The one override that starts on: an otherwise untouched preset sets the look-at rotation to
    // zero.
    bool _overrideLookAtObjectRotation = true;
    glm::vec3 _lookAtObjectRotation{0.0f};
    bool _overrideCameraPosition = false;
    engine::Ref<engine::Transform> _cameraPosition;

    // update takes no argument, so the camera given to a Begin call has to be remembered for the
    // later steps.
    engine::Ref<engine::FreeLookCamera> _targetCamera;
    bool _started = false;
    bool _startedRotation = false;
    float _rotationSpeed = 30.0f;
    float _elapsed = 0.0f;
    bool _moveByDampen = false;
    float _dampenValue = 5.0f;
    // Kept across frames so that a timed blend can start from one fixed set; starting from the
    // camera's already moved values would compound the steps.
    Values _original;
};

} // namespace game
