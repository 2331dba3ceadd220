/*
 * Runs a stage's tasks in list order and turns their reports into one result for the level. awake
 * hands each task its stage, index and accuracy handler, HandleReadyStage adds the completion
 * handler, and HandleStartStage starts the first task, so they have to come in that order. A
 * completion report finishes its task, then either starts the next one or raises OnStageCleared.
 * _finishedTaskList decides when the stage is done, while _currentTask selects what to start and
 * whose accuracy is current.
 */
#include "game/framework/tasksystem/QVStageBase.h"

#include "game/config/GameState.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"
#include "game/framework/tasksystem/QVTaskBase.h"

#include <cmath>

namespace game {

void QVStageBase::describe(engine::FieldList<QVStageBase>& fields) {
    fields.field("_taskList", &QVStageBase::_taskList);
}

void QVStageBase::awake() {
    // An empty task list also skips _MyAwake.
    if (_taskList.empty()) return;
    const int count = static_cast<int>(_taskList.size());
    for (int i = 0; i < count; ++i) {
        QVTaskBase* task = _taskList[i].get();
        // A missing task still counts in the total, and later tasks keep their list position: with
        // the middle one of three missing, the others get indices 0 and 2 and a total of 3.
        if (!task) continue;
        task->SetParentStage(this);
        task->SetTaskIndex(i);
        task->SetTaskTotalCount(count);
        task->OnAccuracyChanged = boundArgs(QVTaskBase::AccuracyChangedHandler(
            [this](QVTaskBase* t, float accuracy) { _OnAccuracyChanged(t, accuracy); }));
    }
    _MyAwake();
}

void QVStageBase::start() {
    _MyStart();
}

void QVStageBase::update() {
    _MyUpdate();
}

std::vector<QVTaskBase*> QVStageBase::TaskList() const {
    std::vector<QVTaskBase*> tasks;
    tasks.reserve(_taskList.size());
    for (const auto& task : _taskList)
        tasks.push_back(task.get());
    return tasks;
}

void QVStageBase::SetParentLevel(QVLevelMapBase* level) {
    _parentLevel = engine::Ref<QVLevelMapBase>(level);
}

void QVStageBase::PrepareStage() {
    for (const auto& task : _taskList)
        if (task) task->TaskAwake();
}

void QVStageBase::HandleReadyStage() {
    for (const auto& task : _taskList) {
        if (!task) continue;
        task->OnTaskComplete = boundArgs(QVTaskBase::TaskCompleteHandler(
            [this](QVTaskBase* t, bool succeeded, bool finish) { _OnTaskComplete(t, succeeded, finish); }));
    }
    // The completion handlers are in place before this report, because the level answers it by
    // starting the stage.
    if (OnStageReadyComplete) OnStageReadyComplete(this);
}

void QVStageBase::HandleStartStage() {
    if (_taskList.empty()) return;
    _currentTask = 0;
    startRoutine(_CoroutineHandleStartTask(_taskList.front(), engine::Ref<QVTaskBase>()));
}

void QVStageBase::HandleCleanupByStageComplete() {
    for (const auto& task : _taskList)
        if (task) task->CleanupByStageComplete();
}

void QVStageBase::HandleCleanupByLevelComplete() {
    for (const auto& task : _taskList)
        if (task) task->CleanupByLevelComplete();
}

void QVStageBase::HandleShowStageSuccesAnim(std::function<void()> /*onComplete*/) {
}

void QVStageBase::HandleShowStageFailAnim(std::function<void()> /*onComplete*/) {
}

bool QVStageBase::IsFirstTask(const QVTaskBase* task) const {
    return !_taskList.empty() && _taskList.front().get() == task;
}

float QVStageBase::GetAccuracy() const {
    if (_taskList.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& task : _taskList)
        if (task) sum += task->GetAccuracy();
    // Missing tasks add nothing to the sum but still count in the divisor, which lowers the mean.
    return std::trunc(sum / static_cast<float>(_taskList.size()));
}

engine::Routine QVStageBase::_CoroutineHandleStartTask(engine::Ref<QVTaskBase> task,
                                                       engine::Ref<QVTaskBase> /*previous*/) {
    // Each step runs on the task itself, so the task's routines stop with it.
    if (!task) co_return;
    co_await task->startRoutine(task->CoroutineInitialCamera());
    // Awaiting a step can span many frames in which the task may go away, so the reference is
    // tested again before each following step.
    if (!task) co_return;
    co_await task->startRoutine(task->CoroutinePrepareTask());
    if (!task) co_return;
    co_await task->startRoutine(task->CoroutinePlayCamera(true));
    if (!task) co_return;
    co_await task->startRoutine(task->CoroutineStartTask());
}

engine::Routine QVStageBase::_CoroutineHandleFinishTask(engine::Ref<QVTaskBase> task, bool bTaskSuccess) {
    if (!task) co_return;
    co_await task->startRoutine(task->CoroutineCompleteTask(bTaskSuccess));
    if (!task) co_return;
    co_await task->startRoutine(task->CoroutineCompleteCamera());
}

void QVStageBase::_OnTaskComplete(QVTaskBase* task, bool bTaskSucceeded, bool bTaskFinish) {
    startRoutine(_CoroutineOnTaskComplete(engine::Ref<QVTaskBase>(task), bTaskSucceeded, bTaskFinish));
}

engine::Routine QVStageBase::_CoroutineOnTaskComplete(engine::Ref<QVTaskBase> task, bool bTaskSucceeded,
                                                      bool /*bTaskFinish*/) {
    if (task && !_IsFinished(task.get())) {
        // The task is recorded before its finish routine is awaited, so a second report arriving
        // in the meantime does not finish it twice.
        _finishedTaskList.push_back(task);
        co_await startRoutine(_CoroutineHandleFinishTask(task, bTaskSucceeded));
    }
    // With tasks A and B, A's success makes 1 of 2 finished, so _currentTask becomes 1 and B
    // starts; B's success makes 2 of 2 and clears the stage with success. If A fails instead, the
    // stage is cleared without success at once and B is not started.
    const bool allFinished = _finishedTaskList.size() >= _taskList.size();
    if (bTaskSucceeded && !allFinished) {
        ++_currentTask;
        if (_currentTask < static_cast<int>(_taskList.size()))
            co_await startRoutine(_CoroutineHandleStartTask(_taskList[_currentTask], task));
        co_return;
    }
    // The accuracy is stored before the level is told, so the level's handlers can already read it
    // from GameState.
    GameState::Current().SetLevelAccuracy(_StageAccuracy());
    if (OnStageCleared) OnStageCleared(this, bTaskSucceeded && allFinished);
}

void QVStageBase::_OnAccuracyChanged(QVTaskBase* task, float accuracy) {
    // A task's first report adds an entry and later ones overwrite it, so each task weighs once in
    // the stage mean.
    bool stored = false;
    for (auto& [key, value] : _taskAccuracy) {
        if (key.get() == task) {
            value = accuracy;
            stored = true;
        }
    }
    if (!stored) _taskAccuracy.emplace_back(engine::Ref<QVTaskBase>(task), accuracy);

    // This value follows the current task, not the reporting one: a report from task 2 while task
    // 0 is current yields task 0's stored accuracy, or 0 if it has none.
    _currentTaskAccuracy = 0.0f;
    if (_currentTask >= 0 && _currentTask < static_cast<int>(_taskList.size())) {
        if (const float* value = _StoredAccuracy(_taskList[_currentTask].get()))
            _currentTaskAccuracy = *value;
    }
    _UpdateCurrentTaskAccuracyGuage();
}

// The returned pointer leads into _taskAccuracy and can dangle once an entry is added, so it must
// be read at once. Null is turned away first, since an entry whose task is gone could otherwise
// match it.
const float* QVStageBase::_StoredAccuracy(const QVTaskBase* task) const {
    if (!task) return nullptr;
    for (const auto& [key, value] : _taskAccuracy)
        if (key.get() == task) return &value;
    return nullptr;
}

bool QVStageBase::_IsFinished(const QVTaskBase* task) const {
    for (const auto& finished : _finishedTaskList)
        if (finished.get() == task) return true;
    return false;
}

// Values 1.0 and 0.5 from tasks used for accuracy, plus 0.2 from one that is not, give 1.5 / 2 =
// 0.75. Unlike in GetAccuracy nothing is cut off, and tasks that never reported are left out of
// the divisor.
float QVStageBase::_StageAccuracy() const {
    float sum = 0.0f;
    int count = 0;
    for (const auto& [task, value] : _taskAccuracy) {
        if (!task || !task->UseForAccuracy()) continue;
        sum += value;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

} // namespace game
