/*
 * Provides a camera, input handler, task, stage and level that record what the task framework does
 * with them. The task notes a step and then, for the initial camera, play camera, start and
 * complete steps, awaits the base coroutine, so their order and waits remain the framework's own.
 * The prepare and complete-camera steps are replaced outright. Several tasks can write into one
 * journal, which the test owns and must keep alive as long as they run.
 */
#pragma once

#include "engine/core/Engine.h"
#include "game/config/GameState.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"
#include "game/framework/tasksystem/QVStageBase.h"
#include "game/framework/tasksystem/QVTaskBase.h"

#include <string>
#include <vector>

namespace tasktest {

using State = game::GameState::State;

inline State currentState() {
    return game::GameState::Current().gameState();
}

// A free-look preset with a chosen moving duration, recording how often it was applied.
class FakeFreeLook : public engine::Component, public game::IQVCMHandlerFreeLook {
public:
    float Duration() const override { return duration; }
    float duration = 0.0f;
};

// Keeps the calls in order, so a test can check how often input was switched as well as to which
// value.
class FakeInputHandler : public engine::Component, public game::IQVInputHandlerBase {
public:
    void SetEnabled(bool bEnable) override { calls.push_back(bEnable); }
    std::vector<bool> calls;
};

// A task that writes each step it runs, with the run state at that moment, into a shared journal.
class JournalTask : public game::QVTaskBase {
public:
    // Taken when the step is noted, so order, run state and timing can all be checked afterwards.
    struct Entry {
        std::string step;
        State state;
        std::int64_t frame;
    };

    void TaskAwake() override { note("TaskAwake"); }
    // The note comes first and so marks the beginning of the step. The base routine is named with
    // its class, as a plain call would come back to this override, and awaiting it keeps the step
    // open until the base has finished.
    engine::Routine CoroutineInitialCamera() override {
        note("InitialCamera");
        co_await startRoutine(QVTaskBase::CoroutineInitialCamera());
    }
    // Does not call the base. With prepareFrames at 0 both notes fall in the same frame; with 3,
    // PrepareEnd follows three frames after Prepare.
    engine::Routine CoroutinePrepareTask() override {
        note("Prepare");
        for (int i = 0; i < prepareFrames; ++i)
            co_await engine::NextFrame{};
        note("PrepareEnd");
    }
    engine::Routine CoroutinePlayCamera(bool wait) override {
        note("PlayCamera");
        co_await startRoutine(QVTaskBase::CoroutinePlayCamera(wait));
    }
    engine::Routine CoroutineStartTask() override {
        note("Start");
        co_await startRoutine(QVTaskBase::CoroutineStartTask());
    }
    // The outcome becomes part of the step's name, so a journal comparison covers it too.
    engine::Routine CoroutineCompleteTask(bool success) override {
        note(success ? "Complete(success)" : "Complete(fail)");
        co_await startRoutine(QVTaskBase::CoroutineCompleteTask(success));
    }
    // Ends at once without the base, so this step adds no wait, whatever finish preset is set.
    engine::Routine CoroutineCompleteCamera() override {
        note("CompleteCamera");
        co_return;
    }
    void ShowCallToActionTutorial(bool) override { note("CallToAction"); }
    void CleanupByStageComplete() override { note("CleanupByStage"); }
    void CleanupByLevelComplete() override { note("CleanupByLevel"); }

    // A null preset leaves its reference empty, and the one flag applies to all three moves.
    void setCameras(engine::Component* initial, engine::Component* play, engine::Component* finish,
                    bool instant) {
        _cameraInitial = engine::Ref<engine::Component>(initial);
        _cameraPlay = engine::Ref<engine::Component>(play);
        _cameraFinishAction = engine::Ref<engine::Component>(finish);
        _moveInitialCameraInstantly = _movePlayCameraInstantly = _moveFinishActionCameraInstantly = instant;
    }
    void setUseForAccuracy(bool use) { _useForAccuracy = use; }

    // Picks this task's steps out of the shared journal by name, so tasks sharing one need
    // different names. A journal must be set before calling this.
    std::vector<std::string> steps() const {
        std::vector<std::string> out;
        for (const Tagged& t : *journal)
            if (t.task == name) out.push_back(t.entry.step);
        return out;
    }

    struct Tagged {
        std::string task;
        Entry entry;
    };
    // Not owned. While it is null, note() records nothing.
    std::vector<Tagged>* journal = nullptr;
    std::string name;
    int prepareFrames = 0;
    int cameraBegins = 0;

protected:
    // Counts the call and moves no camera.
    void _BeginCameraTask(game::IQVCMHandlerFreeLook*, bool) override { ++cameraBegins; }

private:
    void note(const std::string& step) {
        if (journal) journal->push_back({name, {step, currentState(), engine().time().frameCount}});
    }
};

class TestStage : public game::QVStageBase {
public:
    // Replaces the list, so a second call does not add to the first.
    void setTasks(const std::vector<game::QVTaskBase*>& tasks) {
        _taskList.clear();
        for (auto* t : tasks)
            _taskList.emplace_back(t);
    }
    int myAwakeCalls = 0;

protected:
    void _MyAwake() override { ++myAwakeCalls; }
};

class TestLevel : public game::QVLevelMapBase {
public:
    void setMapRoot(engine::GameObject* root) { _mapRoot = engine::Ref<engine::GameObject>(root); }
    void setEffectRoot(engine::GameObject* root) {
        _successEffectPositionRoot = engine::Ref<engine::GameObject>(root);
    }
    void setStages(const std::vector<game::QVStageBase*>& stages) {
        _stages.clear();
        for (auto* s : stages)
            _stages.emplace_back(s);
    }
    int myAwakeCalls = 0;
    int successCalls = 0;
    int failCalls = 0;
    int finishEffects = 0;

protected:
    void _MyAwake() override { ++myAwakeCalls; }
    void _ProcessLevelSuccess() override { ++successCalls; }
    void _ProcessLevelFail() override { ++failCalls; }
    // Finishes at once, so the effect adds no waiting time to the end of a level.
    engine::Routine _CoroutineShowLevelFinishEffect(bool) override {
        ++finishEffects;
        co_return;
    }
};

} // namespace tasktest
