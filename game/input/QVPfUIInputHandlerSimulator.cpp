/*
 * Turns one finger's touches into look deltas, taps and holds, and exposes the joystick's axes.
 * onEnable registers with the global touch handler; a finger pressed outside the GUI then owns the
 * touch until it is released or input is disabled. The press picks a staff member or an
 * interactable as target, moves feed the look deltas or cancel the hold, update advances the hold,
 * and release tries a tap and then clears the touch state. Tap and hold share the target, so
 * whatever forgets it ends both.
 */
#include "game/input/QVPfUIInputHandlerSimulator.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/MyHelper.h"
#include "game/input/QVInteractableRaycast.h"
#include "game/input/QVPfGlobalTouchHandler.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

namespace {

// Frame times are summed in floats; a hold of exactly its duration must still complete.
constexpr float kTimeTolerance = 1e-5f;

} // namespace

void QVPfUIInputHandlerSimulator::awake() {
    if (!_pivot || !_joystick) return;
    const int width = engine::Screen::of(engine()).width();
    // A screen 960 wide doubles the default factor and one 3840 wide halves it, so a drag across
    // the same share of the screen turns the view equally.
    _screenCorrectionValue =
        width > 0 ? 1920.0f / static_cast<float>(width) * DefaultCorrectionValue : DefaultCorrectionValue;
    SetEnabled(true);
}

void QVPfUIInputHandlerSimulator::start() {
    _monitorTap = true;
}

void QVPfUIInputHandlerSimulator::onEnable() {
    QVPfGlobalTouchHandler* dispatcher = QVPfGlobalTouchHandler::Instance();
    if (!dispatcher) return;
    const engine::Ref<QVPfUIInputHandlerSimulator> self(this);
    dispatcher->AddListenerOnPressed(&gameObject(), [self](engine::Finger& f) {
        if (self) self->_OnTouchFingerDown(f);
    });
    dispatcher->AddListenerOnMove(&gameObject(), [self](engine::Finger& f) {
        if (self) self->_OnTouchFingerMove(f);
    });
    dispatcher->AddListenerOnReleased(&gameObject(), [self](engine::Finger& f) {
        if (self) self->_OnTouchFingerUp(f);
    });
}

void QVPfUIInputHandlerSimulator::onDisable() {
    if (QVPfGlobalTouchHandler* dispatcher = QVPfGlobalTouchHandler::Instance())
        dispatcher->RemoveListener(&gameObject());
}

void QVPfUIInputHandlerSimulator::SetEnabled(bool bEnable) {
    if (_enabled == bEnable) return;
    _enabled = bEnable;
    _ShowJoystick(bEnable);
    if (bEnable) return;
    // Disabling drops the owning finger, so even after enabling again its moves are ignored until
    // a new press.
    _touchFinger = nullptr;
    _currentRotateDeltaX = 0.0f;
    _currentRotateDeltaY = 0.0f;
    _previousFingerTouch = glm::vec2(0.0f);
    ResetHoldTouch();
}

void QVPfUIInputHandlerSimulator::_ShowJoystick(bool show) {
    if (_joystick) _joystick->gameObject().setActive(show);
}

float QVPfUIInputHandlerSimulator::GetJoystickHorizontal() const {
    return _joystick ? _joystick->horizontal() : 0.0f;
}

float QVPfUIInputHandlerSimulator::GetJoystickVertical() const {
    return _joystick ? _joystick->vertical() : 0.0f;
}

float QVPfUIInputHandlerSimulator::GetRotationAxisHorizontal() {
    // Reading consumes the delta: a second call before the next move returns 0.
    const float value = _currentRotateDeltaX;
    _currentRotateDeltaX = 0.0f;
    return value;
}

float QVPfUIInputHandlerSimulator::GetRotationAxisVertical() {
    const float value = -_currentRotateDeltaY;
    _currentRotateDeltaY = 0.0f;
    return value;
}

void QVPfUIInputHandlerSimulator::StopMonitoringHold() {
    // Must come before the flag is cleared, because ResetHoldTouch reports the null target only
    // while holds are monitored.
    ResetHoldTouch();
    _monitorHolding = false;
}

void QVPfUIInputHandlerSimulator::ResetHoldTouch() {
    if (_monitorHolding) {
        // A null target with progress 0 tells listeners that the hold is over; both kinds are
        // told, whichever target was held.
        if (OnHolding) OnHolding(nullptr, 0.0f);
        if (OnHoldingStaff) OnHoldingStaff(nullptr, 0.0f);
    }
    _holdingElapsed = 0.0f;
    _ForgetTargets();
}

void QVPfUIInputHandlerSimulator::_ForgetTargets() {
    _currentTouchObject = engine::Ref<engine::Component>();
    _currentTouchStaff = nullptr;
    _currentTouchStaffHandle = engine::Ref<engine::Component>();
}

void QVPfUIInputHandlerSimulator::Initialize() {
    _currentRotateDeltaX = 0.0f;
    _currentRotateDeltaY = 0.0f;
}

float QVPfUIInputHandlerSimulator::GetSensitiveOf(float factor) const {
    // Linear between the ends: a range of 1 to 3 and a factor of 0.5 give 2, and factors outside
    // 0..1 are clamped.
    return _sensitivenessRange.x +
           std::clamp(factor, 0.0f, 1.0f) * (_sensitivenessRange.y - _sensitivenessRange.x);
}

QVPfInteractableObjectBase* QVPfUIInputHandlerSimulator::_TouchObject() const {
    return dynamic_cast<QVPfInteractableObjectBase*>(_currentTouchObject.get());
}

IQVPfNPCStaffBase* QVPfUIInputHandlerSimulator::_TouchStaff() const {
    // The plain interface pointer cannot tell whether its object still exists; the Ref beside it
    // can, so the pointer is handed out only while the Ref holds.
    return _currentTouchStaffHandle ? _currentTouchStaff : nullptr;
}

float QVPfUIInputHandlerSimulator::_CurrentSensitivity() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    return archive ? archive->Option().GetSensitivity() : 0.5f;
}

void QVPfUIInputHandlerSimulator::_OnTouchFingerDown(engine::Finger& f) {
    if (!_enabled || _touchFinger) return;
    const glm::vec2 position = f.screenPosition();
    // A finger that lands on the GUI is not adopted, so dragging it off the GUI later does not
    // turn the view.
    if (MyHelper::PointOverGui(position)) return;
    _touchFinger = &f;
    _previousFingerTouch = position;
    _BeginTouchAt(position);
}

void QVPfUIInputHandlerSimulator::_BeginTouchAt(const glm::vec2& position) {
    if (!_monitorHolding && !_monitorTap) return;
    // Noted before the search so that _TryTap measures from the press, in unscaled time.
    if (_monitorTap) _timeToTouch = engine().time().unscaledTime;
    engine::Ray ray;
    if (!QVInteractableRaycast::ScreenRay(position, ray)) return;
    IQVPfNPCStaffBase* staff = QVInteractableRaycast::FindStaff(ray);
    // Staff win over interactables, so at most one of the two targets is set.
    QVPfInteractableObjectBase* object =
        staff ? nullptr : QVInteractableRaycast::FindInteractable(ray, _layerMaskForInteractable);
    if (!staff && !object) return;
    _holdBeginPosition = position;
    _currentTouchObject = engine::Ref<engine::Component>(object);
    _currentTouchStaff = staff;
    _currentTouchStaffHandle = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(staff));
    if (object && OnHoldBegin) OnHoldBegin(object);
    if (staff && OnHoldStaffBegin) OnHoldStaffBegin(staff);
    _holdingElapsed = 0.0f;
}

bool QVPfUIInputHandlerSimulator::_CancelHoldOnMove(const glm::vec2& position) {
    if (!_monitorHolding || (!_TouchObject() && !_TouchStaff())) return false;
    if (glm::distance(position, _holdBeginPosition) < _holdingCancelHoldOnMoveDistance) return false;
    ResetHoldTouch();
    return true;
}

void QVPfUIInputHandlerSimulator::_ProduceLookDelta(const glm::vec2& position) {
    const float k = GetSensitiveOf(_CurrentSensitivity());
    const glm::vec2 delta = (position - _previousFingerTouch) * _screenCorrectionValue * k;
    _currentRotateDeltaX = delta.x;
    _currentRotateDeltaY = delta.y;
    if (OnRotatingDelta) OnRotatingDelta(delta.x, delta.y);
    _previousFingerTouch = position;
}

void QVPfUIInputHandlerSimulator::_OnTouchFingerMove(engine::Finger& f) {
    if (!_enabled || _touchFinger != &f) return;
    const glm::vec2 position = f.screenPosition();
    // The step that cancels a hold gives no look delta and leaves _previousFingerTouch alone, so
    // the next move's delta spans both steps.
    if (_CancelHoldOnMove(position)) return;
    _ProduceLookDelta(position);
}

void QVPfUIInputHandlerSimulator::_TryTap(bool checkTapDetection) {
    if (checkTapDetection && !_monitorTap) return;
    if (!_invokeTapEvent) return;
    const double held = engine().time().unscaledTime - _timeToTouch;
    if (held > static_cast<double>(_tapShresholdDuration) + 1e-6) return;
    if (QVPfInteractableObjectBase* object = _TouchObject()) {
        if (OnTapObject) OnTapObject(object);
    } else if (IQVPfNPCStaffBase* staff = _TouchStaff()) {
        if (OnTapStaff) OnTapStaff(staff);
    }
}

void QVPfUIInputHandlerSimulator::_OnTouchFingerUp(engine::Finger& f) {
    if (!_enabled || _touchFinger != &f) return;
    // The tap must be tried first, since ResetHoldTouch below forgets the target it needs.
    _TryTap(true);
    _touchFinger = nullptr;
    _currentRotateDeltaX = 0.0f;
    _currentRotateDeltaY = 0.0f;
    _previousFingerTouch = glm::vec2(0.0f);
    ResetHoldTouch();
}

void QVPfUIInputHandlerSimulator::update() {
    _HoldProgress(engine().time().deltaTime);
}

void QVPfUIInputHandlerSimulator::_HoldProgress(float dt) {
    if (!_monitorHolding) return;
    QVPfInteractableObjectBase* object = _TouchObject();
    IQVPfNPCStaffBase* staff = _TouchStaff();
    if (!object && !staff) return;
    _holdingElapsed += dt;
    // After 0.5 s of a 2 s hold the progress is 0.25. A duration of 0 avoids the division, reports
    // 0 and completes in the same call.
    const float progress =
        _holdingDuration > 0.0f ? std::clamp(_holdingElapsed / _holdingDuration, 0.0f, 1.0f) : 0.0f;
    if (object && OnHolding) OnHolding(object, progress);
    if (staff && OnHoldingStaff) OnHoldingStaff(staff, progress);
    if (_holdingElapsed + kTimeTolerance < _holdingDuration) return;
    if (object && OnHoldEnd) OnHoldEnd(object, true);
    if (staff && OnHoldStaffEnd) OnHoldStaffEnd(staff, true);
    // Without this the hold would complete again while the finger stays down. It also leaves the
    // release without a target, so a finished hold does not count as a tap as well.
    _ForgetTargets();
    _holdingElapsed = 0.0f;
}

} // namespace game
