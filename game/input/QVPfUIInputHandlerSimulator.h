#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/input/Touch.h"
#include "game/framework/tasksystem/InputCameraServices.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

namespace game {

class IQVPfNPCStaffBase;
class QVPfInteractableObjectBase;

// Turns the fingers on the screen into the player's controls: the on-screen joystick, look deltas from a
// one-finger drag outside the UI, and taps and holds on the object or staff member under the finger. One
// finger at a time; a finger that lands on the UI is ignored for its whole life. It only reports: the
// player binds its events.
class QVPfUIInputHandlerSimulator : public engine::Component, public IQVInputHandlerBase {
public:
    using Interactable = QVPfInteractableObjectBase;
    using Staff = IQVPfNPCStaffBase;

    static void describe(engine::FieldList<QVPfUIInputHandlerSimulator>& fields) {
        using T = QVPfUIInputHandlerSimulator;
        fields.field("_pivot", &T::_pivot)
            .field("_joystick", &T::_joystick)
            .field("_holdingDuration", &T::_holdingDuration)
            .field("_holdingCancelHoldOnMoveDistance", &T::_holdingCancelHoldOnMoveDistance)
            .field("_layerMaskForInteractable", &T::_layerMaskForInteractable)
            .field("_tapShresholdDuration", &T::_tapShresholdDuration)
            .field("_invokeTapEvent", &T::_invokeTapEvent)
            .field("_sensitivenessRange", &T::_sensitivenessRange);
    }

    static constexpr float DefaultCorrectionValue = 0.0075f;
    // Layers 0 to 23.
    static constexpr std::uint32_t kDefaultInteractableMask = 0x00FFFFFFu;

    // Events: one handler each, replaced by assignment; skipped while empty.
    std::function<void(float dx, float dy)> OnRotatingDelta;
    std::function<void(Interactable* obj)> OnHoldBegin;
    std::function<void(Interactable* obj, float progress)> OnHolding;
    std::function<void(Interactable* obj, bool success)> OnHoldEnd;
    std::function<void(Staff* staff)> OnHoldStaffBegin;
    std::function<void(Staff* staff, float progress)> OnHoldingStaff;
    std::function<void(Staff* staff, bool success)> OnHoldStaffEnd;
    std::function<void(Interactable* obj)> OnTapObject;
    std::function<void(Staff* staff)> OnTapStaff;

    void SetEnabled(bool bEnable) override;
    bool GetEnabled() const { return _enabled; }
    float GetJoystickHorizontal() const;
    float GetJoystickVertical() const;
    float GetRotationAxisHorizontal();
    float GetRotationAxisVertical();
    void StartMonitoringHold() { _monitorHolding = true; }
    void StopMonitoringHold();
    bool IsMonitoringHold() const { return _monitorHolding; }
    void StartMonitorTap() { _monitorTap = true; }
    void StopMonitorTap() { _monitorTap = false; }
    void ResetHoldTouch();
    void Initialize();
    float GetSensitiveOf(float factor) const;

    // Editor values that tests and scenes set in code.
    void SetInvokeTapEvent(bool invoke) { _invokeTapEvent = invoke; }
    void SetLayerMaskForInteractable(std::uint32_t mask) { _layerMaskForInteractable = mask; }
    float ScreenCorrectionValue() const { return _screenCorrectionValue; }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

protected:
    virtual void _OnTouchFingerDown(engine::Finger& f);
    virtual void _OnTouchFingerMove(engine::Finger& f);
    virtual void _OnTouchFingerUp(engine::Finger& f);

    // Finger down at a screen point once the finger is accepted: timing and the target search.
    void _BeginTouchAt(const glm::vec2& position);
    // The hold cancel of a move; true when it cancelled, which ends the move.
    bool _CancelHoldOnMove(const glm::vec2& position);
    void _ProduceLookDelta(const glm::vec2& position);
    // The tap of a release; `checkTapDetection` false skips the detection flag.
    void _TryTap(bool checkTapDetection);
    void _ShowJoystick(bool show);
    void _HoldProgress(float dt);
    static float _CurrentSensitivity();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::OnScreenJoystick> _joystick;
    float _holdingDuration = 2.0f;
    float _holdingCancelHoldOnMoveDistance = 32.0f;
    std::uint32_t _layerMaskForInteractable = kDefaultInteractableMask;
    float _tapShresholdDuration = 0.2f;
    bool _invokeTapEvent = false;
    glm::vec2 _sensitivenessRange{1.0f, 5.0f};

    bool _monitorHolding = false;
    float _holdingElapsed = 0.0f;
    glm::vec2 _holdBeginPosition{0.0f};
    engine::Ref<engine::Component> _currentTouchObject;
    Staff* _currentTouchStaff = nullptr;
    engine::Ref<engine::Component> _currentTouchStaffHandle;
    bool _monitorTap = false;
    double _timeToTouch = 0.0;
    float _currentRotateDeltaX = 0.0f;
    float _currentRotateDeltaY = 0.0f;
    glm::vec2 _previousFingerTouch{0.0f};
    float _screenCorrectionValue = DefaultCorrectionValue;
    bool _enabled = false;
    engine::Finger* _touchFinger = nullptr;

    Interactable* _TouchObject() const;
    Staff* _TouchStaff() const;
    void _ForgetTargets();
};

} // namespace game
