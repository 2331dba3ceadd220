#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class QVStageBase;

// The root component of a level template. It readies its stages one after another, counts play time
// while the game is playing, and ends in level success when its last stage is cleared with success, or in
// level failure as soon as a stage is cleared without it.
class QVLevelMapBase : public engine::Component {
public:
    // Whether the level module's current level is a bonus level; installed by whoever owns the level
    // order (without one, no level is a bonus level).
    using BonusLevelQuery = std::function<bool()>;

    static void describe(engine::FieldList<QVLevelMapBase>& fields);
    static void SetBonusLevelQuery(BonusLevelQuery query);

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Prepares every stage (each task's TaskAwake) and sets the Prepare state; false for a bonus level.
    bool PrepareLevel();
    // Readies stage 0 and starts its first task; a caller awaits the returned routine.
    engine::Routine CoroutineStartLevel();
    // The level's own clean-up, every stage's level clean-up, then unused assets are unloaded.
    void Cleanup();
    void ShowLevelFinishEffect(bool bSuccess);

    bool IsLevelStarted() const { return _levelStarted; }
    engine::Transform* MapRoot() const;
    engine::Transform* RunnerPosition() const;
    int CurrentStageIndex() const { return _currentStageIndex; }
    const std::vector<engine::Ref<engine::GameObject>>& SuccessEffectPositions() const {
        return _successEffectPositions;
    }
    std::vector<QVStageBase*> Stages() const;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    virtual void _ProcessLevelSuccess() {}
    virtual void _ProcessLevelFail() {}
    virtual engine::Routine _CoroutineShowLevelFinishEffect(bool bSuccess);
    virtual void _OnLevelCleanup() {}

    void _OnStageReadyCompleted(QVStageBase* stage);
    void _OnStageCompleted(QVStageBase* stage, bool bStageSuccess);
    void _ReadyStage(int stageIndex);

    engine::Ref<engine::GameObject> _mapRoot;
    engine::Ref<engine::GameObject> _successEffectPositionRoot;
    std::vector<engine::Ref<engine::GameObject>> _successEffectPositions;
    std::vector<engine::Ref<QVStageBase>> _stages;
    int _currentStageIndex = 0;
    engine::Ref<engine::GameObject> _runnerPosition;
    bool _levelStarted = false;

private:
    engine::Routine _CoroutinePrepareLevel();
    engine::Routine _CoroutineStartLevel();
    engine::Routine _CoroutineOnStageReadyComplete(engine::Ref<QVStageBase> stage);
    engine::Routine _CoroutineOnStageCompleted(engine::Ref<QVStageBase> stage, bool bStageSuccess);
    void _CollectSuccessEffectPositions();
    bool _LinkStages();
};

} // namespace game
