/*
 * Supplies a task's default steps: timed camera moves, the started flag, the call-to-action timer
 * and the completion report. The stage awaits the opening routines in order; InvokeTaskComplete
 * later answers through OnTaskComplete, and the stage then runs CoroutineCompleteTask.
 * _isTaskStarted opens and closes the timer, _taskCompleted blocks repeated reports, and
 * _taskCompleteByFinish carries endTask over to the finish action. Presets go through
 * _BeginCameraTask, which is empty here, so these routines contribute only the timing unless a
 * derived task overrides it.
 */
#include "game/framework/tasksystem/QVTaskBase.h"

#include "engine/core/Engine.h"
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"
#include "game/framework/tasksystem/QVStageBase.h"

#include <algorithm>

namespace game {

namespace {

// An unset reference and a component that is not a free-look preset both come back as null.
IQVCMHandlerFreeLook* freeLookOf(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<IQVCMHandlerFreeLook*>(component.get());
}

// The play-camera step always lingers this long after applying its preset.
constexpr float kPlayCameraSettleSeconds = 0.1f;

} // namespace

void QVTaskBase::describe(engine::FieldList<QVTaskBase>& fields) {
    fields.field("_moveInitialCameraInstantly", &QVTaskBase::_moveInitialCameraInstantly)
        .field("_cameraInitial", &QVTaskBase::_cameraInitial)
        .field("_movePlayCameraInstantly", &QVTaskBase::_movePlayCameraInstantly)
        .field("_cameraPlay", &QVTaskBase::_cameraPlay)
        .field("_movePlayerDieCameraInstantly", &QVTaskBase::_movePlayerDieCameraInstantly)
        .field("_cameraPlayerDie", &QVTaskBase::_cameraPlayerDie)
        .field("_moveFinishActionCameraInstantly", &QVTaskBase::_moveFinishActionCameraInstantly)
        .field("_cameraFinishAction", &QVTaskBase::_cameraFinishAction)
        .field("_showCTAAtStart", &QVTaskBase::_showCTAAtStart)
        .field("_maxShowCTACount", &QVTaskBase::_maxShowCTACount)
        .field("_useForAccuracy", &QVTaskBase::_useForAccuracy);
}

void QVTaskBase::awake() {
    // The handler is found by its interface but held as a plain component, hence the cross-cast;
    // InvokeTaskComplete casts it back.
    _baseInputHandler =
        engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(getComponent<IQVInputHandlerBase>()));
    _MyAwake();
}

void QVTaskBase::start() {
    _MyStart();
}

void QVTaskBase::update() {
    _UpdateCallToAction();
    _MyUpdate();
}

void QVTaskBase::_UpdateCallToAction() {
    // Outside play the timer stands still but keeps the time gathered so far.
    if (!_isTaskStarted || GameState::Current().gameState() != GameState::State::Playing) return;
    _playTimeForCallToAction += engine().time().deltaTime;
    if (_playTimeForCallToAction >= Define::TimeForInvokeCallToAction) {
        ShowCallToActionTutorial(false);
        // Starting again from zero drops whatever ran past the limit instead of carrying it over.
        _playTimeForCallToAction = 0.0f;
    }
}

void QVTaskBase::ShowCallToActionTutorial(bool /*bIsStartUpCTA*/) {
}

IQVCMHandlerFreeLook* QVTaskBase::CameraInitial() const {
    return freeLookOf(_cameraInitial);
}

IQVCMHandlerFreeLook* QVTaskBase::CameraPlay() const {
    return freeLookOf(_cameraPlay);
}

IQVCMHandlerFreeLook* QVTaskBase::CameraFinishAction() const {
    return freeLookOf(_cameraFinishAction);
}

void QVTaskBase::SetParentStage(QVStageBase* stage) {
    _parentStage = engine::Ref<QVStageBase>(stage);
}

void QVTaskBase::SetAccuracy(float accuracy) {
    // The clamped value is stored before the report, so the handler and Accuracy() agree: 1.3 is
    // reported as 1.0 and -0.2 as 0.0.
    _accuracy = std::clamp(accuracy, 0.0f, 1.0f);
    if (OnAccuracyChanged) OnAccuracyChanged(this, _accuracy);
}

bool QVTaskBase::_HasStageWithLevel() const {
    const QVStageBase* stage = ParentStage();
    return stage && stage->ParentLevel();
}

void QVTaskBase::_BeginCameraTask(IQVCMHandlerFreeLook* /*camHandler*/, bool /*handleInstantly*/) {
}

// Callers test the preset for null first, because Duration is called on it unchecked.
float QVTaskBase::_ApplyCamera(IQVCMHandlerFreeLook* camera, bool instantly) {
    _BeginCameraTask(camera, instantly);
    if (instantly) return 0.0f;
    return std::max(camera->Duration(), 0.0f);
}

engine::Routine QVTaskBase::CoroutineInitialCamera() {
    if (IQVCMHandlerFreeLook* camera = CameraInitial()) {
        const float wait = _ApplyCamera(camera, _moveInitialCameraInstantly);
        if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    }
}

engine::Routine QVTaskBase::CoroutineFinishActionCamera() {
    IQVCMHandlerFreeLook* camera = CameraFinishAction();
    // Without a level above the stage the finish camera is neither applied nor waited for in this
    // step.
    if (camera && _HasStageWithLevel()) {
        const float wait = _ApplyCamera(camera, _moveFinishActionCameraInstantly);
        if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    }
}

engine::Routine QVTaskBase::CoroutinePrepareTask() {
    co_return;
}

engine::Routine QVTaskBase::CoroutinePlayCamera(bool waitUntilCameraFinish) {
    IQVCMHandlerFreeLook* camera = CameraPlay();
    if (!camera) co_return;
    _BeginCameraTask(camera, _movePlayCameraInstantly);
    float wait = kPlayCameraSettleSeconds;
    // A preset lasting 1.5 s holds the routine for 1.6 s; an instant move, or a caller that does
    // not want to wait, leaves just the 0.1 s.
    if (waitUntilCameraFinish && !_movePlayCameraInstantly)
        wait = camera->Duration() + kPlayCameraSettleSeconds;
    co_await engine::WaitForSeconds{wait};
}

engine::Routine QVTaskBase::CoroutineStartTask() {
    // A task whose stage has no level stays unstarted, which keeps its call-to-action timer from
    // running.
    if (_HasStageWithLevel()) _isTaskStarted = true;
    co_return;
}

engine::Routine QVTaskBase::CoroutineCompleteTask(bool bTaskSuccess) {
    // Cleared before the finish action, so no call to action comes up during the closing camera
    // move.
    _isTaskStarted = false;
    co_await startRoutine(_CoroutineFinishAction(_taskCompleteByFinish, bTaskSuccess));
}

engine::Routine QVTaskBase::_CoroutineFinishAction(bool bTaskFinish, bool /*bSuccess*/) {
    if (!bTaskFinish) co_return;
    co_await startRoutine(CoroutineFinishActionCamera());
    // This application is not waited for, and it also reaches tasks without a level, for which the
    // base finish camera step above does nothing.
    if (IQVCMHandlerFreeLook* camera = CameraFinishAction()) _BeginCameraTask(camera, false);
}

engine::Routine QVTaskBase::CoroutineCompleteCamera() {
    co_return;
}

void QVTaskBase::InvokeTaskComplete(float delay, bool bSuccess, bool endTask) {
    if (_taskCompleted) return;
    if (auto* input = dynamic_cast<IQVInputHandlerBase*>(_baseInputHandler.get())) input->SetEnabled(false);
    // Set before the routine starts, so a second call during the delay, such as a failure right
    // after a success, is ignored and the first result stands. Nothing in this class clears it
    // again.
    _taskCompleted = true;
    startRoutine(_DelayInvokeTaskComplete(delay, bSuccess, endTask));
}

engine::Routine QVTaskBase::_DelayInvokeTaskComplete(float delay, bool bSuccess, bool endTask) {
    if (IQVCMHandlerFreeLook* camera = freeLookOf(_cameraPlayerDie)) {
        const float wait = _ApplyCamera(camera, _movePlayerDieCameraInstantly);
        if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    }
    // The waits add up: a camera move of 1 s and a delay of 0.5 s put the report 1.5 s after the
    // routine begins.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (OnTaskComplete) {
        // Set before the callback, because the stage's handler leads to CoroutineCompleteTask,
        // which reads it.
        _taskCompleteByFinish = endTask;
        OnTaskComplete(this, bSuccess, endTask);
    }
}

} // namespace game
