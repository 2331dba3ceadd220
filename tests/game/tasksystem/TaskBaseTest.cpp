/*
 * Builds a one-task level by hand and checks, counted in frames, when the task starts, when it
 * reports completion and when it calls the player to action. Each test calls build() first and
 * then startTaskThroughStage(), so the level's own coroutine drives the task rather than the test.
 * What happened is read from the shared journal, the input handler's calls, the camera counter and
 * the reports that the replaced completion handler collects.
 */
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "tests/game/tasksystem/TaskSystemDoubles.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace tasktest;
using game::GameState;

namespace {

// One level, one stage, one task, with optional camera presets and an input handler on the task.
class TaskBaseTest : public testsupport::EngineTest {
protected:
    // Cameras, task list and stage list are all wired before finishBuild, so they are in place for
    // whatever the engine runs from then on.
    void build(float cameraDuration, bool instant, bool withCameras = true) {
        engine::GameObject* root = engine().createForBuild("Level");
        level = root->addComponent<TestLevel>();
        level->setMapRoot(engine().createObject("Map", &root->transform()));
        auto* cameraObject = engine().createObject("Cameras", &root->transform());
        camera = cameraObject->addComponent<FakeFreeLook>();
        camera->duration = cameraDuration;
        auto* stageObject = engine().createObject("Stage", &root->transform());
        stage = stageObject->addComponent<TestStage>();
        auto* taskObject = engine().createObject("Task", &stageObject->transform());
        input = taskObject->addComponent<FakeInputHandler>();
        task = taskObject->addComponent<JournalTask>();
        task->name = "T";
        task->journal = &journal;
        // One preset serves as both initial and play camera, so cameraDuration sets both waits.
        // There is no finish camera.
        if (withCameras) task->setCameras(camera, camera, nullptr, instant);
        stage->setTasks({task});
        level->setStages({stage});
        engine().finishBuild(*root);
    }

    // Frames from now until the task reports itself started.
    int framesUntilStarted() {
        int frames = 0;
        // The cap turns a task that never starts into a wrong count of 1000 instead of an endless
        // loop. A task already started gives 0.
        while (!task->IsTaskStarted() && frames < 1000) {
            engine().runFrame();
            ++frames;
        }
        return frames;
    }

    // The start steps that need no wait run inside startRoutine, before any frame. Replacing the
    // handler afterwards also means that the stage's own reaction to completion does not run.
    void startTaskThroughStage() {
        level->PrepareLevel();
        level->startRoutine(level->CoroutineStartLevel());
        // In place of the stage's handler, which readying the stage installed.
        task->OnTaskComplete = [this](game::QVTaskBase*, bool success, bool end) {
            reports.push_back({success, end, engine().time().frameCount});
        };
    }

    struct Report {
        bool success, end;
        // Engine frame count at the moment of the report, from which a test works out the delay.
        std::int64_t frame;
    };
    TestLevel* level = nullptr;
    TestStage* stage = nullptr;
    JournalTask* task = nullptr;
    FakeFreeLook* camera = nullptr;
    FakeInputHandler* input = nullptr;
    std::vector<JournalTask::Tagged> journal;
    std::vector<Report> reports;
};

} // namespace

TEST_F(TaskBaseTest, WithoutCameraPresetsAllFourStartRoutinesRunInsideTheStartCall) {
    build(2.0f, false, false);
    startTaskThroughStage();
    EXPECT_TRUE(task->IsTaskStarted());
    EXPECT_EQ(task->cameraBegins, 0);
}

TEST_F(TaskBaseTest, CameraMovesAreWaitedForUnlessInstant) {
    // At 60 fps a wait of d resumes on the first frame whose time reaches d (within 1e-6 s): the initial
    // camera waits 2 s (120 frames), the play camera 2.1 s (126 frames).
    build(2.0f, false);
    startTaskThroughStage();
    EXPECT_EQ(framesUntilStarted(), 120 + 126);
    // One begin for the initial camera and one for the play camera.
    EXPECT_EQ(task->cameraBegins, 2);
}

TEST_F(TaskBaseTest, InstantCameraMovesStillLetThePlayCameraSettleForATenth) {
    build(2.0f, true);
    startTaskThroughStage();
    // The initial camera adds nothing here, and 0.1 s at 60 fps is 6 frames.
    EXPECT_EQ(framesUntilStarted(), 6);
}

TEST_F(TaskBaseTest, CompletionIsReportedOnceAfterTheDelayAndDisablesInputOnce) {
    build(0.0f, true, false);
    startTaskThroughStage();
    const std::int64_t frame = engine().time().frameCount;
    task->InvokeTaskComplete(0.5f, true, true);
    // If this second call were accepted, its zero delay would report a failure at once. The single
    // report with success set shows that the first call stands.
    task->InvokeTaskComplete(0.0f, false, false);
    EXPECT_THAT(input->calls, ::testing::ElementsAre(false));
    // The report is due after 30 frames (0.5 s); the other 10 leave room for an unwanted second
    // one to show up.
    engine().runFrames(40);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_TRUE(reports[0].end);
    EXPECT_EQ(reports[0].frame, frame + 30);
}

TEST_F(TaskBaseTest, CompletionWithoutDelayOrCamerasIsReportedInsideTheCall) {
    build(0.0f, true, false);
    startTaskThroughStage();
    // No frame runs between this call and the checks, so the report must come from within it.
    task->InvokeTaskComplete(0.0f, false, false);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].success);
}

TEST_F(TaskBaseTest, CallToActionFiresEveryThreeSecondsOfPlayingAfterTheTaskStarted) {
    build(0.0f, true, false);
    // Before the start step: the timer stands.
    GameState::Current().SetGameState(GameState::State::Playing);
    // 200 frames are about 3.3 s, longer than one interval, so a running timer could not go
    // unnoticed.
    engine().runFrames(200);
    EXPECT_FLOAT_EQ(task->PlayTimeForCallToAction(), 0.0f);

    startTaskThroughStage();
    // The timer adds float frame deltas; find the frames at which it reaches 3 s, as it does.
    std::vector<int> expectedFrames;
    // Repeated float additions may reach 3 s a frame away from 180, so the expected frames are
    // found by the same sums. The reset to zero drops any overshoot.
    float timer = 0.0f;
    for (int frame = 1; frame <= 400; ++frame) {
        timer += 1.0f / 60.0f;
        if (timer >= game::Define::TimeForInvokeCallToAction) {
            expectedFrames.push_back(frame);
            timer = 0.0f;
        }
    }
    std::vector<int> firedFrames;
    for (int frame = 1; frame <= 400; ++frame) {
        const std::size_t before = journal.size();
        engine().runFrame();
        if (journal.size() > before && journal.back().entry.step == "CallToAction")
            firedFrames.push_back(frame);
    }
    EXPECT_EQ(firedFrames, expectedFrames);
    // Two calls fit into 400 frames (about 6.7 s). The count also keeps two empty lists from
    // passing as equal.
    ASSERT_EQ(firedFrames.size(), 2u);

    GameState::Current().SetGameState(GameState::State::Pause);
    const float held = task->PlayTimeForCallToAction();
    // Longer than a whole interval, so the held time must neither grow nor be reset by a call.
    engine().runFrames(400);
    EXPECT_FLOAT_EQ(task->PlayTimeForCallToAction(), held);
}
