#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"

#include <functional>

namespace game {

class QVStageBase;
class IQVCMHandlerFreeLook;
class IQVInputHandlerBase;

// One unit of play inside a stage. A task goes through a fixed order of overridable steps: TaskAwake when
// the level is prepared; then, when its stage starts it, the initial camera, prepare, play camera and
// start routines one after another; play (the call-to-action timer and _MyUpdate every frame); its own
// completion report (InvokeTaskComplete); the completion and completion-camera routines run by the stage;
// and the two clean-ups.
class QVTaskBase : public engine::Component {
public:
    using TaskCompleteHandler = std::function<void(QVTaskBase* task, bool bSuccess, bool bEndTask)>;
    using AccuracyChangedHandler = std::function<void(QVTaskBase* task, float accuracy)>;

    static void describe(engine::FieldList<QVTaskBase>& fields);

    void awake() override;
    void start() override;
    void update() override;

    // Reports the task's end once: input off, then (after the player-die camera and `delay`) the stage is
    // told through OnTaskComplete. Later calls are ignored.
    void InvokeTaskComplete(float delay, bool bSuccess, bool endTask);
    void _ResetCallToActionTutorialTime() { _playTimeForCallToAction = 0.0f; }

    virtual void ShowCallToActionTutorial(bool bIsStartUpCTA);
    virtual float GetAccuracy() const { return _accuracy; }
    virtual void DisableTask() {}
    virtual void TaskAwake() {}
    virtual engine::Routine CoroutineInitialCamera();
    virtual engine::Routine CoroutineFinishActionCamera();
    virtual engine::Routine CoroutinePrepareTask();
    virtual engine::Routine CoroutinePlayCamera(bool waitUntilCameraFinish);
    virtual engine::Routine CoroutineStartTask();
    virtual engine::Routine CoroutineCompleteTask(bool bTaskSuccess);
    virtual engine::Routine CoroutineCompleteCamera();
    virtual void CleanupByStageComplete() {}
    virtual void CleanupByLevelComplete() {}

    // Camera presets, each a component implementing IQVCMHandlerFreeLook (null when unset).
    IQVCMHandlerFreeLook* CameraInitial() const;
    IQVCMHandlerFreeLook* CameraPlay() const;
    IQVCMHandlerFreeLook* CameraFinishAction() const;

    QVStageBase* ParentStage() const { return _parentStage.get(); }
    void SetParentStage(QVStageBase* stage);

    bool UseForAccuracy() const { return _useForAccuracy; }
    void SetUseForAccuracy(bool use) { _useForAccuracy = use; }
    float Accuracy() const { return _accuracy; }
    // Clamped to 0..1, then reported to the stage.
    void SetAccuracy(float accuracy);

    int TaskIndex() const { return _taskIndex; }
    void SetTaskIndex(int index) { _taskIndex = index; }
    int TaskTotalCount() const { return _taskTotalCount; }
    void SetTaskTotalCount(int count) { _taskTotalCount = count; }
    bool IsTaskFirst() const { return _taskTotalCount < 2 || _taskIndex == 0; }
    bool IsTaskLast() const { return _taskTotalCount < 2 || _taskIndex >= _taskTotalCount - 1; }
    bool IsTaskStarted() const { return _isTaskStarted; }
    float PlayTimeForCallToAction() const { return _playTimeForCallToAction; }

    TaskCompleteHandler OnTaskComplete;
    AccuracyChangedHandler OnAccuracyChanged;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _BeginCameraTask(IQVCMHandlerFreeLook* camHandler, bool handleInstantly);
    virtual engine::Routine _CoroutineFinishAction(bool bTaskFinish, bool bSuccess);

    bool _moveInitialCameraInstantly = false;
    engine::Ref<engine::Component> _cameraInitial;
    bool _movePlayCameraInstantly = false;
    engine::Ref<engine::Component> _cameraPlay;
    bool _movePlayerDieCameraInstantly = false;
    engine::Ref<engine::Component> _cameraPlayerDie;
    bool _moveFinishActionCameraInstantly = false;
    engine::Ref<engine::Component> _cameraFinishAction;
    bool _showCTAAtStart = false;
    int _maxShowCTACount = 0;
    engine::Ref<QVStageBase> _parentStage;
    bool _useForAccuracy = false;
    float _accuracy = 0.0f;
    int _taskIndex = 0;
    int _taskTotalCount = 0;
    float _playTimeForCallToAction = 0.0f;
    bool _isTaskStarted = false;
    engine::Ref<engine::Component> _baseInputHandler;
    bool _taskCompleteByFinish = false;
    bool _taskCompleted = false;

private:
    engine::Routine _DelayInvokeTaskComplete(float delay, bool bSuccess, bool endTask);
    // Applies a preset and returns the seconds to wait for its move: 0 when instant or without duration.
    float _ApplyCamera(IQVCMHandlerFreeLook* camera, bool instantly);
    bool _HasStageWithLevel() const;
    void _UpdateCallToAction();
};

} // namespace game
