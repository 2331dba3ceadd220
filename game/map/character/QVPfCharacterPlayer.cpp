/*
 * Turns touch input into the player's walking and looking, plays scripted camera turns, and clears
 * up what the player holds or has on screen. awake binds the input simulator and the action menu
 * and leaves input off; start then re-applies the last requested input state. Drags only move
 * target values, and update eases the body's yaw and the look-at point's height towards them. A
 * scripted turn writes the same rotation and height at the end of update, ignores drags while it
 * runs, and finally stores its end pose as the new targets.
 */
#include "game/map/character/QVPfCharacterPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "game/controller/ControllerGame.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Below this height the player stands on the floor and no gravity is added.
constexpr float kGroundHeight = 0.1f;
// Within this angle a horizontal look snaps to its target.
constexpr float kSnapDegrees = 0.1f;

// Pitch and roll are zero because the body only turns about the vertical axis; looking up and down
// moves the look-at point instead.
glm::quat YawRotation(float degrees) {
    return engine::eulerDegreesToQuat({0.0f, degrees, 0.0f});
}

float YawOf(const glm::quat& rotation) {
    return engine::quatToEulerDegrees(rotation).y;
}

// Three decimals, ties to even (the default rounding mode of nearbyint).
float RoundSpeed(float speed) {
    // The rounding works on thousandths: 4.9996 becomes 4999.6, rounds to 5000 and comes back as
    // 5.0.
    return static_cast<float>(std::nearbyint(static_cast<double>(speed) * 1000.0) / 1000.0);
}

// Normalised interpolation between two rotations, the shorter way round.
glm::quat Nlerp(glm::quat from, const glm::quat& to, float t) {
    // A quaternion and its negative describe the same rotation. A negative dot product means the
    // blend would take the long way, so one end is flipped; otherwise a turn from 350 to 10
    // degrees could sweep back through 180.
    if (glm::dot(from, to) < 0.0f) from = -from;
    // A weighted sum of two unit quaternions is usually shorter than one, and must be brought back
    // to unit length to be a rotation.
    return glm::normalize(from * (1.0f - t) + to * t);
}

} // namespace

// Only editor references and tuning values are listed. Targets, timers, occupied facilities and
// open dialogs are run-time state and stay out.
void QVPfCharacterPlayer::describe(engine::FieldList<QVPfCharacterPlayer>& fields) {
    using T = QVPfCharacterPlayer;
    fields.field("_inputSimulator", &T::_inputSimulator)
        .field("_aim", &T::_aim)
        .field("_uiInteractableAction", &T::_uiInteractableAction)
        .field("_doorDetectorCollider", &T::_doorDetectorCollider)
        .field("_virtualCamera", &T::_virtualCamera)
        .field("_cameraLookAt", &T::_cameraLookAt)
        .field("_minVerticalAngle", &T::_minVerticalAngle)
        .field("_maxVerticalAngle", &T::_maxVerticalAngle)
        .field("_horizontalRotateSensitiveness", &T::_horizontalRotateSensitiveness)
        .field("_inverseRotateHorizontally", &T::_inverseRotateHorizontally)
        .field("_verticalRotateSensitiveness", &T::_verticalRotateSensitiveness)
        .field("_inverseRotateVertically", &T::_inverseRotateVertically)
        .field("_posEye", &T::_posEye)
        .field("_posWaist", &T::_posWaist)
        .field("_moveSpeed", &T::_moveSpeed)
        .field("_gravity", &T::_gravity)
        .field("_accelaration", &T::_accelaration)
        .field("_moveByNavMesh", &T::_moveByNavMesh)
        .field("_furnitureDefaultDistance", &T::_furnitureDefaultDistance)
        .field("_layerToCheckInstallable", &T::_layerToCheckInstallable)
        .field("_durationPickupItem", &T::_durationPickupItem)
        .field("_detectWallWithVirtualBox", &T::_detectWallWithVirtualBox)
        .field("_virtualBoxOffset", &T::_virtualBoxOffset)
        .field("_virtualBoxExtents", &T::_virtualBoxExtents)
        .field("_offsetCameraForUnoccupyFacility", &T::_offsetCameraForUnoccupyFacility);
}

// ---- lifecycle ----

void QVPfCharacterPlayer::awake() {
    // Each stage returns false when something it needs is absent, which ends awake early and
    // leaves _wokeFully false. Later stages are then not run, so their callbacks stay unbound and
    // the look range keeps its defaults.
    if (!_BindInputSimulator()) return;
    if (!_BindActionMenu()) return;
    if (!_FindBodyAndMovement()) return;
    _CalculateLookAtObjectVerticalRange();
    // EnableInput also records the request, so this resets it to off. Input comes on at start only
    // if someone asks for it after this point.
    EnableInput(false);
    _wokeFully = true;
}

bool QVPfCharacterPlayer::_BindInputSimulator() {
    QVPfUIInputHandlerSimulator* sim = _inputSimulator.get();
    if (!sim) return false;
    using Obj = QVPfInteractableObjectBase;
    using Staff = IQVPfNPCStaffBase;
    sim->OnHoldBegin = _Bound<Obj*>([this](Obj* o) { _OnTouchHoldBegin(o); });
    sim->OnHolding = _Bound<Obj*, float>([this](Obj* o, float p) { _OnTouchHolding(o, p); });
    sim->OnHoldEnd = _Bound<Obj*, bool>([this](Obj* o, bool s) { _OnTouchHoldEnd(o, s); });
    // Holding a staff member does nothing.
    sim->OnHoldStaffBegin = [](Staff*) {};
    // Empty functions are assigned so that the callbacks are set and can be called. They capture
    // nothing, so they do not need the _Bound guard.
    sim->OnHoldingStaff = [](Staff*, float) {};
    sim->OnHoldStaffEnd = [](Staff*, bool) {};
    sim->OnTapObject = _Bound<Obj*>([this](Obj* o) { _OnTapObject(o); });
    sim->OnTapStaff = _Bound<Staff*>([this](Staff* s) { _OnTapStaff(s); });
    sim->OnRotatingDelta = _Bound<float, float>([this](float h, float v) { _OnRotatingDelta(h, v); });
    return true;
}

bool QVPfCharacterPlayer::_BindActionMenu() {
    IQVPfUIInteractableActions* menu = _ActionMenu();
    // The aim is not used in this stage but is checked along with the menu, so a player without
    // one does not count as fully awake.
    if (!_aim || !menu) return false;
    menu->SetOnInvokeInteractionType(_Bound<QVInteractionType, const std::any&>(
        [this](QVInteractionType type, const std::any& param) { _OnInvokeInteractionType(type, param); }));
    return true;
}

bool QVPfCharacterPlayer::_FindBodyAndMovement() {
    // These four references are required. A character controller that cannot be found does not
    // fail the stage; movement then simply has nothing to drive.
    if (!_virtualCamera || !_cameraLookAt || !_posEye || !_posWaist) return false;
    // The agent is looked up only together with a newly found controller.
    if (!_characterController) {
        _characterController = engine::Ref<engine::CharacterController>(
            gameObject().getComponent<engine::CharacterController>());
        if (_characterController)
            _navAgent = engine::Ref<engine::NavMeshAgent>(gameObject().getComponent<engine::NavMeshAgent>());
    }
    return true;
}

void QVPfCharacterPlayer::start() {
    if (_wokeFully) EnableInput(_inputWanted);
    // One walking method is chosen: the agent is on exactly when the controller is off. Both lines
    // run even after an incomplete awake, when the references may still be empty.
    if (engine::NavMeshAgent* agent = _navAgent.get()) agent->setEnabled(_moveByNavMesh);
    if (engine::CharacterController* cc = _characterController.get()) cc->setEnabled(!_moveByNavMesh);
}

void QVPfCharacterPlayer::onEnable() {
    if (!QVGameManager::HasInstance()) return;
    // The player itself is the key of the registration, and onDisable passes the same key to
    // remove it.
    if (QVGameManagerDayAndNight* day = QVGameManager::Instance()->DayAndNight())
        day->RegisterEvent_StoreClosing(this, bound([this] { _OnStoreClosing(); }));
}

void QVPfCharacterPlayer::onDisable() {
    if (!QVGameManager::HasInstance()) return;
    if (QVGameManagerDayAndNight* day = QVGameManager::Instance()->DayAndNight())
        day->UnrgisterEvent_StoreClosing(this);
}

// Converts the vertical angle limits to heights of the look-at point, using height = z *
// tan(angle). With z = 2 and limits -45 and 60, the range is -2 to about 3.46. A sensitivity of 10
// then gives a speed of 10 * 5.46 / 105, about 0.52 height units per unit of drag.
void QVPfCharacterPlayer::_CalculateLookAtObjectVerticalRange() {
    engine::Transform* lookAt = _cameraLookAt.get();
    if (!lookAt) return;
    const float z = lookAt->localPosition().z;
    // The look-at point must lie in front of its parent for the formula to hold. Otherwise the
    // limits keep their earlier values, at first 0 and 0, which clamps the target height to 0.
    if (z <= 0.0f) return;
    // Sorting the limits lets the two angles be entered in either order.
    const float lo = std::min(_minVerticalAngle, _maxVerticalAngle);
    const float hi = std::max(_minVerticalAngle, _maxVerticalAngle);
    _cameraLootAtMinPos = z * std::tan(glm::radians(lo));
    _cameraLootAtMaxPos = z * std::tan(glm::radians(hi));
    // Equal limits would divide by zero. The speed then keeps its previous value, and the clamp
    // holds the target at the single allowed height.
    if (hi - lo > 0.0f)
        _cameraLookAtMoveSpeed =
            _verticalRotateSensitiveness * std::fabs(_cameraLootAtMaxPos - _cameraLootAtMinPos) / (hi - lo);
}

// The scripted turn runs last so that its rotation and height override any easing done earlier in
// the same frame. Furniture placement, checkout and store closing are updated even while input is
// off.
void QVPfCharacterPlayer::update() {
    const float dt = engine().time().deltaTime;
    if (_CanMoveOrLook()) {
        _UpdateForMove(dt);
        _UpdateForRotateH(dt);
        _UpdateForRotateV(dt);
    }
    if (_aim) {
        _UpdateForAimingStaff(dt);
        _UpdateForAimingInteractable(dt);
        _UpdateForAimingFurnitureInstallableArea(dt);
    }
    _UpdateForInstallableFurniturePosition(dt);
    _UpdateForCheckout(dt);
    _UpdateForWaitForClosingStore(dt);
    _UpdateForSimulateInput(dt);
}

bool QVPfCharacterPlayer::_CanMoveOrLook() const {
    // Switching input off stops the easing as well as the walking, so a half-finished turn waits
    // and resumes when input returns.
    return (_characterController || _navAgent) && _inputSimulator && _inputSimulator->GetEnabled();
}

// ---- walking ----

void QVPfCharacterPlayer::_UpdateForMove(float dt) {
    if (!_inputSimulator) return;
    _inputMove = _ReadJoystick();
    // Each frame closes a share of the gap to _moveSpeed. With speed 5, acceleration 10 and a 0.02
    // s frame the share is 0.2, so the speed goes 0, 1.0, 1.8. The stick plays no part, so the
    // speed also builds up while standing still.
    _currentSpeed += (_moveSpeed - _currentSpeed) * engine::clamp01(_accelaration * dt);
    _currentSpeed = RoundSpeed(_currentSpeed);

    const float g = GetPosition().y > kGroundHeight ? _gravity : 0.0f;
    glm::vec3 direction = kUp * g * dt;
    // The squared length is tested, so the limit matches a stick length of 0.00001; below it the
    // stick counts as centred.
    if (glm::dot(_inputMove, _inputMove) >= 1e-10f) {
        // The stick is read against the body's own axes, so pushing it forward walks where the
        // player faces.
        direction += transform().right() * _inputMove.x + transform().forward() * _inputMove.y;
        SfxPlayPlayerWalk();
    }
    const glm::vec3 displacement = direction * _MoveDirectionNomalizeFactor * _currentSpeed * dt;
    if (_moveByNavMesh) {
        if (engine::NavMeshAgent* agent = _navAgent.get()) agent->Move(displacement);
    } else if (engine::CharacterController* cc = _characterController.get()) {
        cc->move(displacement);
    }
}

glm::vec2 QVPfCharacterPlayer::_ReadJoystick() const {
    QVPfUIInputHandlerSimulator* sim = _inputSimulator.get();
    return sim ? glm::vec2(sim->GetJoystickHorizontal(), sim->GetJoystickVertical()) : glm::vec2(0.0f);
}

void QVPfCharacterPlayer::SfxPlayPlayerWalk() {
    const float now = static_cast<float>(engine().time().time);
    if (now > _lastWalkSound + _walkSoundPeriod) _lastWalkSound = now;
}

// ---- looking ----

void QVPfCharacterPlayer::_OnRotatingDelta(float dH, float dV) {
    // A finishing scripted turn overwrites both targets, so drags made meanwhile would be lost
    // anyway and are dropped at once.
    if (_simulateInputFlag) return;
    if (dH != 0.0f) {
        const float step = _horizontalRotateSensitiveness * dH;
        // With a sensitivity of 10, a drag of 0.5 moves the target yaw by 5 degrees.
        _targetRotateH += _inverseRotateHorizontally ? -step : step;
        _targetRotateH = AfxGlobal::ClampAngle(_targetRotateH, -360.0f, 360.0f);
        _flagRotateH = true;
    }
    if (dV != 0.0f) {
        _flagRotateV = true;
        const float step = _cameraLookAtMoveSpeed * dV;
        _targetCameraLootAtPos += _inverseRotateVertically ? -step : step;
        // Clamping the target rather than the eased height means that dragging past the limit
        // stores nothing up, and dragging back takes effect at once.
        _targetCameraLootAtPos = std::clamp(_targetCameraLootAtPos, _cameraLootAtMinPos, _cameraLootAtMaxPos);
    }
}

void QVPfCharacterPlayer::_UpdateForRotateH(float dt) {
    if (!_flagRotateH) return;
    const glm::quat target = YawRotation(_targetRotateH);
    const float f = MyHelper::DampenFactor(_DampenFactor, dt);
    const glm::quat turned = Nlerp(transform().rotation(), target, f);
    // Easing covers only part of the remaining angle each frame and would approach the target
    // without quite reaching it. The snap ends the turn exactly and clears the flag.
    if (engine::angleBetween(target, turned) <= kSnapDegrees) {
        transform().setRotation(target);
        _flagRotateH = false;
    } else {
        transform().setRotation(turned);
    }
}

void QVPfCharacterPlayer::_UpdateForRotateV(float dt) {
    if (!_flagRotateV || !_cameraLookAt) return;
    // A factor above 1 would carry the height past its target, so it is capped.
    const float f = engine::clamp01(MyHelper::DampenFactor(_DampenFactor, dt));
    glm::vec3 local = _cameraLookAt->localPosition();
    local.y += (_targetCameraLootAtPos - local.y) * f;
    _cameraLookAt->setLocalPosition(local);
}

// ---- scripted turn ----

void QVPfCharacterPlayer::TryToShowCameraAtTarget(engine::Transform* target) {
    if (!target) return;
    glm::vec3 toTarget = target->position() - transform().position();
    toTarget.y = 0.0f;
    // Yaw is measured from +z towards +x: a target on the +x side gives 90, one on the -x side
    // gives -90, which repeat turns into 270. A target straight above or below has no horizontal
    // direction and gives 0.
    const float endYaw = glm::dot(toTarget, toTarget) > 0.0f
                             ? engine::repeat(glm::degrees(std::atan2(toTarget.x, toTarget.z)), 360.0f)
                             : 0.0f;
    const glm::quat end = YawRotation(endYaw);
    const float angle = engine::angleBetween(end, transform().rotation());
    // The speed grows with the angle, so turns of about 7 to 60 degrees all take a third of a
    // second. A 90 degree turn hits the 180 limit and takes 0.5 s; a 3 degree turn is raised to 20
    // and takes 0.15 s.
    _simulateInputSpeedH = std::clamp(3.0f * angle, 20.0f, 180.0f);
    _simulateInputHStart = YawRotation(_targetRotateH);
    _simulateInputHEnd = end;
    _simulateInputElapsed = 0.0f;
    _simulateInputDuration = _simulateInputSpeedH > 0.0f ? angle / _simulateInputSpeedH : 0.01f;
    _simulateInputVStart = _targetCameraLootAtPos;
    // The look height ends midway between the limits, whatever the height of the target.
    _simulateInputVEnd = (_cameraLootAtMinPos + _cameraLootAtMaxPos) * 0.5f;
    _simulateInputFlag = true;
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ResetAllContinuousButtonWorking();
}

void QVPfCharacterPlayer::_UpdateForSimulateInput(float dt) {
    if (!_simulateInputFlag) return;
    _simulateInputElapsed += dt;
    // A target already straight ahead gives a duration of zero; the turn then completes on this
    // update instead of dividing by zero.
    const float t = _simulateInputDuration > 0.0f
                        ? engine::clamp01(_simulateInputElapsed / _simulateInputDuration)
                        : 1.0f;
    transform().setRotation(Nlerp(_simulateInputHStart, _simulateInputHEnd, t));
    if (engine::Transform* lookAt = _cameraLookAt.get()) {
        glm::vec3 local = lookAt->localPosition();
        local.y = _simulateInputVStart + t * (_simulateInputVEnd - _simulateInputVStart);
        lookAt->setLocalPosition(local);
    }
    if (t < 1.0f) return;
    _simulateInputFlag = false;
    _simulateInputElapsed = 0.0f;
    _simulateInputDuration = 0.01f;
    // Without handing the end pose to the targets, the next drag would ease the view back towards
    // where it was before the turn.
    _targetRotateH =
        AfxGlobal::ClampAngle(engine::repeat(YawOf(_simulateInputHEnd), 360.0f), -360.0f, 360.0f);
    _targetCameraLootAtPos = _simulateInputVEnd;
}

// ---- small public operations ----

void QVPfCharacterPlayer::SetGameController(ControllerGame* controller) {
    _gameController = engine::Ref<engine::Component>(controller);
}

ControllerGame* QVPfCharacterPlayer::gameController() const {
    return dynamic_cast<ControllerGame*>(_gameController.get());
}

void QVPfCharacterPlayer::SetParentTask(QVTaskMyGameMain* task) {
    _parentTask = engine::Ref<engine::Component>(task);
}

QVTaskMyGameMain* QVPfCharacterPlayer::ParentTask() const {
    return dynamic_cast<QVTaskMyGameMain*>(_parentTask.get());
}

void QVPfCharacterPlayer::EnableInput(bool enabled) {
    // The request is stored before the references are tested, so it is kept even when there is no
    // simulator yet to apply it to.
    _inputWanted = enabled;
    if (QVPfUIAim* aim = _aim.get()) aim->ShowAimUI(enabled);
    if (QVPfUIInputHandlerSimulator* sim = _inputSimulator.get()) sim->SetEnabled(enabled);
}

glm::vec3 QVPfCharacterPlayer::GetPosition() const {
    if (engine::CharacterController* cc = _characterController.get()) return cc->transform().position();
    return transform().position();
}

void QVPfCharacterPlayer::SetPosition(const glm::vec3& position) {
    // The position may be set before awake has found the controller, so the same lookup is
    // repeated here.
    if (!_characterController) {
        _characterController = engine::Ref<engine::CharacterController>(
            gameObject().getComponent<engine::CharacterController>());
        if (_characterController)
            _navAgent = engine::Ref<engine::NavMeshAgent>(gameObject().getComponent<engine::NavMeshAgent>());
    }
    // The collider comes back on even when walking by navigation mesh: the agent follows the transform.
    EnableCharacterController(false);
    transform().setPosition(position);
    EnableCharacterController(true);
}

void QVPfCharacterPlayer::EnableCharacterController(bool enable) {
    if (engine::CharacterController* cc = _characterController.get()) cc->setEnabled(enable);
}

void QVPfCharacterPlayer::SetHorizontalRotateAngle(float angle) {
    // Target and transform are set together, so an ease still pending has no angle left to cover
    // and does not turn the player back.
    _targetRotateH = AfxGlobal::ClampAngle(angle, -360.0f, 360.0f);
    transform().setRotation(YawRotation(_targetRotateH));
}

void QVPfCharacterPlayer::SetLookAt(const glm::vec3& point) {
    glm::vec3 direction = point - transform().position();
    direction.y = 0.0f;
    EnableCharacterController(false);
    const float yaw =
        glm::dot(direction, direction) > 0.0f ? glm::degrees(std::atan2(direction.x, direction.z)) : 0.0f;
    SetHorizontalRotateAngle(yaw);
    EnableCharacterController(true);
}

engine::Transform* QVPfCharacterPlayer::GetBodyEyePoint() const {
    return _posEye ? _posEye.get() : &transform();
}

engine::Transform* QVPfCharacterPlayer::GetBodyWaistPoint() const {
    return _posWaist ? _posWaist.get() : &transform();
}

bool QVPfCharacterPlayer::IsOccupyingSomething() const {
    return IsOccupyingCashierDesk() || IsOccupyingMenuServeTable() || IsOccupyingMachine();
}

QVPfContainerBox* QVPfCharacterPlayer::GetHoldingContainerBox() const {
    QVPfInteractableObjectBase* held = _currentHoldingInteractable.get();
    // The kind is checked before the cast, so a held object of another kind gives null, just like
    // empty hands.
    if (!held || !QVInteractableType::IsInteractableKindContainerBox(held->InteractableType()))
        return nullptr;
    return dynamic_cast<QVPfContainerBox*>(held);
}

void QVPfCharacterPlayer::DestroySelf() {
    if (QVPfInteractableObjectBase* held = _currentHoldingInteractable.get()) {
        // The manager is told while the held object still exists, because its ID is read from it.
        if (QVGameManager::HasInstance())
            QVGameManager::Instance()->ContainerBox_SetUnheldByStaff(held->ID());
        engine().destroy(&held->gameObject());
        _currentHoldingInteractable = {};
    }
    engine().destroy(&gameObject());
}

namespace {

// The reference is stored as a plain component, so it is cast to the dialog's interface first. It
// is emptied even when the cast gives null, which makes a second call harmless.
template <class T> void ClearDialog(engine::Ref<engine::Component>& ref) {
    if (auto* dialog = dynamic_cast<T*>(ref.get())) dialog->DestroySelf();
    ref = {};
}

} // namespace

// Closes the dialogs, labels and tutorial aids one by one; the held object is left to DestroySelf.
// A new dialog member needs a line here, or it stays open after clean-up.
void QVPfCharacterPlayer::Cleanup() {
    ClearDialog<IQVPfUIQueryRecipePrice>(_dlgQueryRecipePrice);
    ClearDialog<IQVPfUIQueryUnlockNewCounter>(_dlgQueryUnlockNewCounter);
    ClearDialog<IQVPfUIQueryHireStaff>(_dlgQueryHireStaff);
    ClearDialog<IQVPfUIQueryStaffWorkstation>(_dlgQueryStaffWorkstation);
    ClearDialog<IQVPfUIMenuServeTableApp>(_uiMenuServeTableApp);
    _ClearPendingCircle();
    _TryToClearCheckoutTutorial();
    _TryToClearPaymentMethod();
    ClearDialog<IQVPfUIQueryCloseCafe>(_uiCloseStore);
    ClearDialog<IQVPfUIQueryExitFacility>(_uiQueryExitFacility);
    ClearDialog<IQVPfUIDailyReport>(_uiDailyReport);
    ClearDialog<IQVPfUIQueryCollectTipBox>(_uiQueryCollectTipBox);
    _TryToClearUIContainerBoxItemCount();
    _TryToClearUIContainerBoxContents();
    _TryToClearUITipBoxContents();
    ClearDialog<IQVPfUITutorialDirectionToTarget>(_tutorialDirectionToTarget);
}

} // namespace game
