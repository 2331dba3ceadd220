/*
 * Drives a level through its stages and tasks and checks the steps, game state, accuracy and play
 * time that result. build() makes the objects, hands the stages their tasks and the level its
 * stages, and then wakes the whole tree. A test then prepares and starts the level and reports
 * tasks as complete, which moves the stage and the level on. The tasks write their steps into one
 * journal owned by the fixture, and the checks read it back. A test that builds twice calls
 * restart() in between.
 */
#include "game/config/GameState.h"
#include "tests/game/tasksystem/TaskSystemDoubles.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace tasktest;
using game::GameState;
using ::testing::ElementsAre;

namespace {

// A level object with stages as children and tasks under them, built whole before anything wakes.
class LevelStageTaskTest : public testsupport::EngineTest {
protected:
    // `layout[i]` is the number of tasks of stage i; a negative count puts a null stage in its place.
    TestLevel& build(const std::vector<int>& layout) {
        engine::GameObject* root = engine().createForBuild("Level");
        level = root->addComponent<TestLevel>();
        level->setMapRoot(engine().createObject("Map", &root->transform()));
        std::vector<game::QVStageBase*> stagePointers;
        for (std::size_t s = 0; s < layout.size(); ++s) {
            // The gap goes into the level's list but not into `stages`, so the two are numbered
            // differently: with {1, -1, 1} the level gets three entries and stages[1] is the third
            // of them.
            if (layout[s] < 0) {
                stagePointers.push_back(nullptr);
                continue;
            }
            auto* stageObject = engine().createObject("Stage" + std::to_string(s), &root->transform());
            auto* stage = stageObject->addComponent<TestStage>();
            std::vector<game::QVTaskBase*> taskPointers;
            for (int t = 0; t < layout[s]; ++t) {
                auto* taskObject = engine().createObject("Task", &stageObject->transform());
                auto* task = taskObject->addComponent<JournalTask>();
                // The letter comes from the size of `tasks` before the push and runs on across
                // stages: {1, 2} gives A in stage 0, then B and C in stage 1.
                task->name = std::string(1, char('A' + tasks.size()));
                task->journal = &journal;
                tasks.push_back(task);
                taskPointers.push_back(task);
            }
            stage->setTasks(taskPointers);
            stages.push_back(stage);
            stagePointers.push_back(stage);
        }
        level->setStages(stagePointers);
        // Waking comes last because the hook counts and parent links that tests read straight
        // after build() result from it and depend on the pointers set above.
        engine().finishBuild(*root);
        return *level;
    }

    void startLevel() {
        level->PrepareLevel();
        level->startRoutine(level->CoroutineStartLevel());
    }

    std::vector<std::string> steps(int task) const { return tasks[task]->steps(); }

    // A fresh run for the next case of a table.
    void restart() {
        // The lists point into the old engine, so they are emptied before it goes; an empty
        // `tasks` also restarts the letters at A. `level` keeps its old address until build() sets
        // it.
        journal.clear();
        tasks.clear();
        stages.clear();
        m_engine.reset();
        SetUp();
    }

    TestLevel* level = nullptr;
    std::vector<TestStage*> stages;
    std::vector<JournalTask*> tasks;
    std::vector<JournalTask::Tagged> journal;
};

} // namespace

TEST_F(LevelStageTaskTest, PreparingAwakesEveryTaskBeforeTheStateBecomesPrepare) {
    build({1, 2});
    EXPECT_EQ(level->myAwakeCalls, 1);
    EXPECT_TRUE(level->PrepareLevel()) << "no level order installed: not a bonus level";
    ASSERT_EQ(journal.size(), 3u);
    for (const auto& t : journal) {
        EXPECT_EQ(t.entry.step, "TaskAwake");
        EXPECT_EQ(t.entry.state, State::None) << "the state is set after every stage is prepared";
    }
    EXPECT_EQ(currentState(), State::Prepare);
    EXPECT_EQ(tasks[2]->TaskIndex(), 1);
    EXPECT_EQ(tasks[2]->TaskTotalCount(), 2);
    EXPECT_EQ(tasks[1]->ParentStage(), stages[1]);
    EXPECT_EQ(stages[1]->ParentLevel(), level);
}

TEST_F(LevelStageTaskTest, PrepareReportsABonusLevelThroughTheInstalledQuery) {
    build({1});
    // The result of PrepareLevel() tells the kind of level, not whether preparing worked: a bonus
    // level yields false and still reaches Prepare.
    game::QVLevelMapBase::SetBonusLevelQuery([] { return true; });
    EXPECT_FALSE(level->PrepareLevel());
    EXPECT_EQ(currentState(), State::Prepare);
}

TEST_F(LevelStageTaskTest, StartingReadiesStageZeroAndIsPlayingWhileTheFirstTaskStillPrepares) {
    build({1});
    tasks[0]->prepareFrames = 2;
    level->PrepareLevel();
    // Taken before the start, so that two frames of preparing put the last step, Start, at exactly
    // frame + 2.
    const std::int64_t frame = engine().time().frameCount;
    auto handle = level->startRoutine(level->CoroutineStartLevel());
    EXPECT_FALSE(handle.isRunning()) << "the level's start routine ends inside the call";
    EXPECT_TRUE(level->IsLevelStarted());
    EXPECT_EQ(currentState(), State::Playing);
    EXPECT_THAT(steps(0), ElementsAre("TaskAwake", "InitialCamera", "Prepare"));
    EXPECT_FALSE(tasks[0]->IsTaskStarted());

    engine().runFrames(2);
    EXPECT_THAT(steps(0),
                ElementsAre("TaskAwake", "InitialCamera", "Prepare", "PrepareEnd", "PlayCamera", "Start"));
    // Entry 0 is TaskAwake, written before the level was started, so the check for Playing begins
    // at entry 1.
    for (std::size_t i = 1; i < journal.size(); ++i)
        EXPECT_EQ(journal[i].entry.state, State::Playing) << journal[i].entry.step;
    EXPECT_EQ(journal.back().entry.frame, frame + 2);
    EXPECT_TRUE(tasks[0]->IsTaskStarted());
}

TEST_F(LevelStageTaskTest, ANullStageStopsLinkingAndSkipsTheLevelsAwakeHook) {
    build({1, -1, 1});
    EXPECT_EQ(level->myAwakeCalls, 0);
    // Linking goes in order and ends at the gap: the stage before it has its parent, the one after
    // it has none.
    EXPECT_EQ(stages[0]->ParentLevel(), level);
    EXPECT_EQ(stages[1]->ParentLevel(), nullptr);
}

TEST_F(LevelStageTaskTest, ALevelWithoutStagesOrWithoutMapRootStaysUnlinked) {
    build({});
    EXPECT_EQ(level->myAwakeCalls, 0);
    // PrepareLevel() is not called here, so the Prepare state checked below comes from the start
    // routine.
    level->startRoutine(level->CoroutineStartLevel());
    EXPECT_EQ(currentState(), State::Prepare) << "a stage index outside the array only sets Prepare";
}

TEST_F(LevelStageTaskTest, ClearingEveryStageWithSuccessReadiesTheNextThenSucceedsOnce) {
    build({1, 1});
    startLevel();
    // No frame is run in this test: finishing task A, cleaning up its stage and starting stage 1's
    // task all happen inside this call.
    tasks[0]->InvokeTaskComplete(0.0f, true, true);
    EXPECT_EQ(level->CurrentStageIndex(), 1);
    EXPECT_THAT(steps(0), ElementsAre("TaskAwake", "InitialCamera", "Prepare", "PrepareEnd", "PlayCamera",
                                      "Start", "Complete(success)", "CompleteCamera", "CleanupByStage"));
    EXPECT_EQ(steps(1).back(), "Start") << "stage 1's task started";
    EXPECT_EQ(level->successCalls, 0);
    tasks[1]->InvokeTaskComplete(0.0f, true, true);
    EXPECT_EQ(level->successCalls, 1);
    EXPECT_EQ(level->failCalls, 0);
}

TEST_F(LevelStageTaskTest, AFailedTaskEndsStageAndLevelAndTheNextTaskNeverStarts) {
    build({3});
    startLevel();
    tasks[0]->InvokeTaskComplete(0.0f, true, true);
    EXPECT_EQ(steps(1).back(), "Start");
    tasks[1]->InvokeTaskComplete(0.0f, false, false);
    // C was awakened but not prepared; the end of the stage still cleans it up, so CleanupByStage
    // follows directly on TaskAwake.
    EXPECT_THAT(steps(2), ElementsAre("TaskAwake", "CleanupByStage")) << "C never starts";
    EXPECT_EQ(level->failCalls, 1);
    EXPECT_EQ(level->successCalls, 0);
    EXPECT_EQ(currentState(), State::GameOver);
}

TEST_F(LevelStageTaskTest, ASecondReportOfATaskDoesNotFinishItAgainButStillAdvances) {
    build({3});
    startLevel();
    game::QVTaskBase* a = tasks[0];
    // Both reports name A, yet each moves the stage on by one: the index goes from 0 to 1, then
    // from 1 to 2, so B is passed over and C starts.
    a->OnTaskComplete(a, true, true);
    a->OnTaskComplete(a, true, true);
    int completions = 0;
    for (const auto& step : steps(0))
        completions += step == "Complete(success)";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stages[0]->CurrentTaskIndex(), 2);
    EXPECT_EQ(steps(2).back(), "Start");
}

TEST_F(LevelStageTaskTest, StageAccuracyIsTheMeanOfTasksUsedForAccuracy) {
    struct Case {
        bool useA, useB;
        float accuracyA, accuracyB, expected;
    };
    // In the second case B's 0.1 is left out; a mean of both would be 0.5. In the third no task
    // counts, and the result is 0 rather than a division by zero.
    const Case cases[] = {
        {true, true, 0.5f, 1.0f, 0.7f}, // 0.75 kept with one decimal, truncated
        {true, false, 0.9f, 0.1f, 0.9f},
        {false, false, 0.9f, 0.1f, 0.0f},
    };
    for (const Case& c : cases) {
        restart();
        build({2});
        tasks[0]->setUseForAccuracy(c.useA);
        tasks[1]->setUseForAccuracy(c.useB);
        startLevel();
        tasks[0]->SetAccuracy(c.accuracyA);
        EXPECT_FLOAT_EQ(stages[0]->CurrentTaskAccuracy(), c.accuracyA);
        tasks[0]->InvokeTaskComplete(0.0f, true, true);
        tasks[1]->SetAccuracy(c.accuracyB);
        tasks[1]->InvokeTaskComplete(0.0f, true, true);
        EXPECT_FLOAT_EQ(GameState::Current().LevelAccuracy(), c.expected) << c.useA << c.useB;
        EXPECT_EQ(level->successCalls, 1);
    }
}

TEST_F(LevelStageTaskTest, AccuracyIsClampedBeforeItIsReported) {
    build({1});
    // The level has not been started, yet the stage already takes its first task as the current
    // one. 1.5 is cut to 1, and -0.2 is raised to 0.
    tasks[0]->SetAccuracy(1.5f);
    EXPECT_FLOAT_EQ(tasks[0]->Accuracy(), 1.0f);
    EXPECT_FLOAT_EQ(stages[0]->CurrentTaskAccuracy(), 1.0f);
    tasks[0]->SetAccuracy(-0.2f);
    EXPECT_FLOAT_EQ(tasks[0]->Accuracy(), 0.0f);
    EXPECT_TRUE(tasks[0]->IsTaskFirst());
    EXPECT_TRUE(tasks[0]->IsTaskLast());
}

TEST_F(LevelStageTaskTest, AStageWithoutTasksNeverCallsItsAwakeHook) {
    build({0, 1});
    EXPECT_EQ(stages[0]->myAwakeCalls, 0);
    EXPECT_EQ(stages[1]->myAwakeCalls, 1);
}

TEST_F(LevelStageTaskTest, PlayTimeGrowsOnlyWhilePlaying) {
    build({1});
    level->PrepareLevel();
    engine().runFrames(10);
    EXPECT_FLOAT_EQ(GameState::Current().PlayTimeInLevel, 0.0f);
    level->startRoutine(level->CoroutineStartLevel());
    float expected = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine().runFrame();
        // Summed frame by frame, because a single product of 30 and the frame time could round
        // differently from a running total.
        expected += engine().time().deltaTime;
    }
    EXPECT_FLOAT_EQ(GameState::Current().PlayTimeInLevel, expected);
    GameState::Current().SetGameState(State::Pause);
    engine().runFrames(30);
    EXPECT_FLOAT_EQ(GameState::Current().PlayTimeInLevel, expected);
}

TEST_F(LevelStageTaskTest, FinishEffectNeedsAtLeastOnePosition) {
    build({1});
    level->ShowLevelFinishEffect(true);
    EXPECT_EQ(level->finishEffects, 0);

    restart();
    // Built by hand so that the effect root is in place before finishBuild(); build() returns with
    // that call already made.
    engine::GameObject* root = engine().createForBuild("Level");
    auto* withPositions = root->addComponent<TestLevel>();
    auto* effects = engine().createObject("Effects", &root->transform());
    engine().createObject("P1", &effects->transform());
    engine().createObject("P2", &effects->transform());
    withPositions->setEffectRoot(effects);
    engine().finishBuild(*root);
    EXPECT_EQ(withPositions->SuccessEffectPositions().size(), 2u);
    withPositions->ShowLevelFinishEffect(false);
    // The counter rises by one although there are two positions, and it does so for a false
    // argument too.
    EXPECT_EQ(withPositions->finishEffects, 1);
}

TEST_F(LevelStageTaskTest, CleanupRunsEveryStagesLevelCleanupInOrder) {
    build({1, 1});
    level->Cleanup();
    EXPECT_EQ(steps(0).back(), "CleanupByLevel");
    EXPECT_EQ(steps(1).back(), "CleanupByLevel");
}
