#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

class QVLevelMapBase;
class QVTaskBase;

// The middle layer between a level and its tasks: plays its tasks one after another in list order,
// records their accuracy, and tells its level when it is ready and when it is cleared. A failed task
// clears the stage without success; the stage never skips, repeats or reorders tasks.
class QVStageBase : public engine::Component {
public:
    using StageReadyHandler = std::function<void(QVStageBase* stage)>;
    using StageClearedHandler = std::function<void(QVStageBase* stage, bool bStageSuccess)>;

    static void describe(engine::FieldList<QVStageBase>& fields);

    void awake() override;
    void start() override;
    void update() override;

    // Every task's TaskAwake, in task order.
    void PrepareStage();
    virtual void HandleReadyStage();
    virtual void HandleStartStage();
    virtual void HandleCleanupByStageComplete();
    virtual void HandleCleanupByLevelComplete();
    virtual void HandleShowStageSuccesAnim(std::function<void()> onComplete);
    virtual void HandleShowStageFailAnim(std::function<void()> onComplete);

    bool IsFirstTask(const QVTaskBase* task) const;
    // The mean of every task's accuracy, cut toward zero to a whole number; 0 without tasks.
    float GetAccuracy() const;

    std::vector<QVTaskBase*> TaskList() const;
    QVLevelMapBase* ParentLevel() const { return _parentLevel.get(); }
    void SetParentLevel(QVLevelMapBase* level);
    int CurrentTaskIndex() const { return _currentTask; }
    float CurrentTaskAccuracy() const { return _currentTaskAccuracy; }

    StageReadyHandler OnStageReadyComplete;
    StageClearedHandler OnStageCleared;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}

    void _OnTaskComplete(QVTaskBase* task, bool bTaskSucceeded, bool bTaskFinish);
    void _OnAccuracyChanged(QVTaskBase* task, float accuracy);
    void _UpdateCurrentTaskAccuracyGuage() {}

    std::vector<engine::Ref<QVTaskBase>> _taskList;
    engine::Ref<QVLevelMapBase> _parentLevel;
    // Insertion-ordered, keyed by task handle: iteration never depends on addresses.
    std::vector<std::pair<engine::Ref<QVTaskBase>, float>> _taskAccuracy;
    float _currentTaskAccuracy = 0.0f;
    std::vector<engine::Ref<QVTaskBase>> _finishedTaskList;
    int _currentTask = 0;

private:
    engine::Routine _CoroutineHandleStartTask(engine::Ref<QVTaskBase> task, engine::Ref<QVTaskBase> previous);
    engine::Routine _CoroutineHandleFinishTask(engine::Ref<QVTaskBase> task, bool bTaskSuccess);
    engine::Routine _CoroutineOnTaskComplete(engine::Ref<QVTaskBase> task, bool bTaskSucceeded,
                                             bool bTaskFinish);

    const float* _StoredAccuracy(const QVTaskBase* task) const;
    bool _IsFinished(const QVTaskBase* task) const;
    // The mean stored accuracy of the tasks used for accuracy; 0 when there is none.
    float _StageAccuracy() const;
};

} // namespace game
