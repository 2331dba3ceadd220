/*
 * Drives a level through its stages by callbacks and short routines. PrepareLevel hooks up each
 * stage's ready and cleared handlers, so it has to run before CoroutineStartLevel. From there
 * control alternates: the level readies a stage, the stage reports ready, the level sets Playing
 * and starts it, and the cleared report either advances _currentStageIndex or ends the level. The
 * shared GameState follows these steps and gates the play-time count in update.
 */
#include "game/framework/tasksystem/QVLevelMapBase.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/config/GameState.h"
#include "game/framework/base/PerRun.h"
#include "game/framework/tasksystem/QVStageBase.h"

namespace game {

namespace {

// Reached through PerRun from a static setter, so the query belongs to no particular level
// instance.
struct LevelOrderLink {
    QVLevelMapBase::BonusLevelQuery isCurrentLevelBonus;
};

engine::Transform* transformOf(const engine::Ref<engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

void setState(GameState::State state) {
    GameState::Current().SetGameState(state);
}

} // namespace

void QVLevelMapBase::describe(engine::FieldList<QVLevelMapBase>& fields) {
    fields.field("_mapRoot", &QVLevelMapBase::_mapRoot)
        .field("_successEffectPositionRoot", &QVLevelMapBase::_successEffectPositionRoot)
        .field("_stages", &QVLevelMapBase::_stages)
        .field("_runnerPosition", &QVLevelMapBase::_runnerPosition);
}

void QVLevelMapBase::SetBonusLevelQuery(BonusLevelQuery query) {
    PerRun<LevelOrderLink>().isCurrentLevelBonus = std::move(query);
}

void QVLevelMapBase::awake() {
    _CollectSuccessEffectPositions();
    // _MyAwake runs only when the map root is set and every listed stage is present; otherwise the
    // derived level's own set-up is skipped.
    if (_LinkStages()) _MyAwake();
}

void QVLevelMapBase::_CollectSuccessEffectPositions() {
    engine::Transform* root = transformOf(_successEffectPositionRoot);
    if (!root) return;
    for (engine::Transform* child : root->children())
        _successEffectPositions.emplace_back(&child->gameObject());
}

bool QVLevelMapBase::_LinkStages() {
    if (!_mapRoot || _stages.empty()) return false;
    for (const auto& stage : _stages) {
        if (!stage) return false;
        stage->SetParentLevel(this);
    }
    return true;
}

void QVLevelMapBase::start() {
    _MyStart();
}

void QVLevelMapBase::update() {
    GameState& state = GameState::Current();
    // Frames spent in other states, such as Prepare or GameOver, add nothing to the play time.
    if (state.gameState() == GameState::State::Playing) state.PlayTimeInLevel += engine().time().deltaTime;
    _MyUpdate();
}

void QVLevelMapBase::onEnable() {
    _MyOnEnable();
}

void QVLevelMapBase::onDisable() {
    _MyOnDisable();
}

void QVLevelMapBase::onDestroy() {
    // Routines are stopped before the derived hook runs, so _MyOnDestroy can release things they
    // use.
    stopAllRoutines();
    _MyOnDestroy();
}

engine::Transform* QVLevelMapBase::MapRoot() const {
    return transformOf(_mapRoot);
}

engine::Transform* QVLevelMapBase::RunnerPosition() const {
    return transformOf(_runnerPosition);
}

std::vector<QVStageBase*> QVLevelMapBase::Stages() const {
    std::vector<QVStageBase*> stages;
    stages.reserve(_stages.size());
    // Missing stages stay in the result as null, which keeps each position equal to its stage
    // index.
    for (const auto& stage : _stages)
        stages.push_back(stage.get());
    return stages;
}

bool QVLevelMapBase::PrepareLevel() {
    startRoutine(_CoroutinePrepareLevel());
    const auto& isBonus = PerRun<LevelOrderLink>().isCurrentLevelBonus;
    // Without an installed query the std::function tests false and is not called, so the result is
    // true.
    return !(isBonus && isBonus());
}

engine::Routine QVLevelMapBase::_CoroutinePrepareLevel() {
    for (const auto& stage : _stages) {
        if (!stage) continue;
        stage->PrepareStage();
        stage->OnStageReadyComplete =
            boundArgs(QVStageBase::StageReadyHandler([this](QVStageBase* s) { _OnStageReadyCompleted(s); }));
        stage->OnStageCleared = boundArgs(QVStageBase::StageClearedHandler(
            [this](QVStageBase* s, bool success) { _OnStageCompleted(s, success); }));
    }
    setState(GameState::State::Prepare);
    co_return;
}

engine::Routine QVLevelMapBase::CoroutineStartLevel() {
    co_await startRoutine(_CoroutineStartLevel());
}

engine::Routine QVLevelMapBase::_CoroutineStartLevel() {
    _levelStarted = true;
    _ReadyStage(0);
    co_return;
}

void QVLevelMapBase::_ReadyStage(int stageIndex) {
    _currentStageIndex = stageIndex;
    setState(GameState::State::Prepare);
    // An index outside the list, including 0 for an empty list, still updates the index and the
    // state but readies nothing.
    if (stageIndex < 0 || stageIndex >= static_cast<int>(_stages.size())) return;
    if (QVStageBase* stage = _stages[stageIndex].get()) stage->HandleReadyStage();
}

void QVLevelMapBase::_OnStageReadyCompleted(QVStageBase* stage) {
    startRoutine(_CoroutineOnStageReadyComplete(engine::Ref<QVStageBase>(stage)));
}

engine::Routine QVLevelMapBase::_CoroutineOnStageReadyComplete(engine::Ref<QVStageBase> stage) {
    setState(GameState::State::Playing);
    if (stage) stage->HandleStartStage();
    co_return;
}

void QVLevelMapBase::_OnStageCompleted(QVStageBase* stage, bool bStageSuccess) {
    startRoutine(_CoroutineOnStageCompleted(engine::Ref<QVStageBase>(stage), bStageSuccess));
}

engine::Routine QVLevelMapBase::_CoroutineOnStageCompleted(engine::Ref<QVStageBase> stage,
                                                           bool bStageSuccess) {
    // The clean-up comes before the result is looked at, so failed and successful stages both get
    // it.
    if (stage) stage->HandleCleanupByStageComplete();
    if (!bStageSuccess) {
        _ProcessLevelFail();
        setState(GameState::State::GameOver);
        co_return;
    }
    // With three stages the limit is 2: clearing index 0 or 1 readies the next stage, and clearing
    // index 2 ends the level in success. The cast keeps the subtraction signed, so an empty list
    // gives -1 instead of a huge unsigned value.
    if (_currentStageIndex < static_cast<int>(_stages.size()) - 1) {
        ++_currentStageIndex;
        _ReadyStage(_currentStageIndex);
    } else {
        _ProcessLevelSuccess();
    }
}

void QVLevelMapBase::Cleanup() {
    _OnLevelCleanup();
    for (const auto& stage : _stages)
        if (stage) stage->HandleCleanupByLevelComplete();
    // Unloading comes last so that assets released by the clean-ups above can count as unused.
    engine::Resources::of(engine()).unloadUnusedAssets();
}

void QVLevelMapBase::ShowLevelFinishEffect(bool bSuccess) {
    // An override of the effect routine started from here can rely on at least one effect
    // position.
    if (_successEffectPositions.empty()) return;
    startRoutine(_CoroutineShowLevelFinishEffect(bSuccess));
}

engine::Routine QVLevelMapBase::_CoroutineShowLevelFinishEffect(bool /*bSuccess*/) {
    co_return;
}

} // namespace game
