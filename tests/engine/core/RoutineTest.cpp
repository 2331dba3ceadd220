/*
 * Small coroutines stamp a label and the current frame number into a Timeline, and the tests
 * compare the stamped list with the frames in which each step has to fall. A Host component starts
 * the routines and the fixture's engine drives them, so the code before the first runFrame() is
 * stamped 0. Frames advance by 1/60 s, which turns a wait of 0.1 s into 6 frames. The routines
 * keep a raw pointer to the fixture's Timeline and may resume only while that fixture lives.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Component {};

struct Timeline {
    std::vector<std::pair<std::string, std::int64_t>> marks;
    // Reads the frame number when the routine runs, not when it began to wait, so a stamp shows
    // the frame of resumption.
    void mark(const std::string& what) { marks.emplace_back(what, Engine::current().time().frameCount); }
};

Routine waitSeconds(Timeline* t, double seconds) {
    t->mark("begin");
    co_await WaitForSeconds{seconds};
    t->mark("end");
}

Routine waitRealtime(Timeline* t, double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    t->mark("real");
}

// Waits before it marks, so the starting call leaves no mark and the first tick falls in the next
// frame.
Routine nextFrames(Timeline* t, int count) {
    for (int i = 0; i < count; ++i) {
        co_await NextFrame{};
        t->mark("tick");
    }
}

Routine endOfFrameTwice(Timeline* t) {
    co_await WaitForEndOfFrame{};
    t->mark("eof1");
    co_await WaitForEndOfFrame{}; // issued inside the end-of-frame phase: resumes in the next one
    t->mark("eof2");
}

Routine immediate(Timeline* t) {
    t->mark("child");
    co_return;
}

// The child has already finished when co_await sees its handle, since startRoutine runs it up to
// its first suspension.
Routine parentOfImmediate(Host* h, Timeline* t) {
    co_await h->startRoutine(immediate(t));
    t->mark("parent");
}

Routine parentOfWaiting(Host* h, Timeline* t, double seconds) {
    co_await h->startRoutine(waitSeconds(t, seconds));
    t->mark("parent");
}

// Takes a handle started elsewhere, so a test can stop or finish that routine before or during the
// wait.
Routine waitOn(Timeline* t, RoutineHandle other) {
    co_await other;
    t->mark("after");
}

// The name is taken by value so that it lives in the coroutine's own state; a reference would
// dangle after co_await, as the caller's temporary string dies with the starting statement.
Routine named(Timeline* t, std::string name) {
    co_await NextFrame{};
    t->mark(name);
}

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = engine().createObject("host")->addComponent<Host>();
    }
    using Marks = std::vector<std::pair<std::string, std::int64_t>>;
    Host* host = nullptr;
    Timeline t;
};

} // namespace

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartingCall) {
    host->startRoutine(waitSeconds(&t, 1.0));
    EXPECT_EQ(t.marks, (Marks{{"begin", 0}}));
}

TEST_F(RoutineTest, TimedWaitsResumeInTheFirstFrameAtOrPastTheirTime) {
    host->startRoutine(waitSeconds(&t, 0.15));
    // One frame more than the wait needs, so a late resumption would show as 10 instead of being
    // missed.
    engine().runFrames(10);
    EXPECT_EQ(t.marks, (Marks{{"begin", 0}, {"end", 9}})) << "0.15 s at 60 fps is exactly 9 frames";
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    engine().setTimeScale(0.0f);
    host->startRoutine(waitSeconds(&t, 0.1));
    host->startRoutine(waitRealtime(&t, 0.1));
    engine().runFrames(30);
    // 0.1 s is 6 frames of real time, while the scaled wait has not ended after 30.
    EXPECT_EQ(t.marks, (Marks{{"begin", 0}, {"real", 6}}));
    engine().setTimeScale(1.0f);
    engine().runFrames(6);
    // No scaled time passed in the first 30 frames, so the full 0.1 s is still to go: 30 + 6 = 36.
    EXPECT_EQ(t.marks.back(), (std::pair<std::string, std::int64_t>{"end", 36}));
}

TEST_F(RoutineTest, AZeroWaitResumesNextFrameEvenAtTimeScaleZero) {
    engine().setTimeScale(0.0f);
    engine().runFrame();
    host->startRoutine(waitSeconds(&t, 0.0));
    engine().runFrame();
    EXPECT_EQ(t.marks, (Marks{{"begin", 1}, {"end", 2}}));
}

TEST_F(RoutineTest, OneFrameWaitsResumeOncePerFrame) {
    host->startRoutine(nextFrames(&t, 3));
    // The fourth frame shows that nothing more is marked once the loop has ended.
    engine().runFrames(4);
    EXPECT_EQ(t.marks, (Marks{{"tick", 1}, {"tick", 2}, {"tick", 3}}));
}

TEST_F(RoutineTest, AnEndOfFrameWaitIssuedAtEndOfFrameResumesInTheNextFramesPhase) {
    host->startRoutine(endOfFrameTwice(&t));
    engine().runFrames(3);
    EXPECT_EQ(t.marks, (Marks{{"eof1", 1}, {"eof2", 2}}));
}

TEST_F(RoutineTest, ANestedRoutineThatEndsAtOnceContinuesItsParentInsideTheCall) {
    host->startRoutine(parentOfImmediate(host, &t));
    EXPECT_EQ(t.marks, (Marks{{"child", 0}, {"parent", 0}}));
}

TEST_F(RoutineTest, ANestedRoutineThatEndsLaterContinuesItsParentInTheSamePhase) {
    host->startRoutine(parentOfWaiting(host, &t, 0.05));
    engine().runFrames(4);
    // 0.05 s is 3 frames; the parent carries the same stamp as the child's end, so it did not wait
    // for a further frame.
    EXPECT_EQ(t.marks, (Marks{{"begin", 0}, {"end", 3}, {"parent", 3}}));
}

TEST_F(RoutineTest, StoppingTheAwaitedRoutineStopsItsWaiter) {
    RoutineHandle inner = host->startRoutine(waitSeconds(&t, 1.0));
    RoutineHandle outer = host->startRoutine(waitOn(&t, inner));
    host->stopRoutine(inner);
    // 90 frames are 1.5 s, past the inner wait of 1 s, so a routine that had survived the stop
    // would have marked "end".
    engine().runFrames(90);
    EXPECT_FALSE(outer.isRunning());
    EXPECT_EQ(t.marks, (Marks{{"begin", 0}}));
}

TEST_F(RoutineTest, AwaitingARoutineStoppedInAnEarlierFrameStopsTheWaiter) {
    RoutineHandle inner = host->startRoutine(waitSeconds(&t, 1.0));
    host->stopRoutine(inner);
    engine().runFrames(2); // the stopped routine's state is long released
    // The handle must still tell a stopped routine from a finished one here: a wait on a stopped
    // routine ends the waiter, a wait on a finished one lets it go on.
    RoutineHandle outer = host->startRoutine(waitOn(&t, inner));
    engine().runFrames(2);
    EXPECT_FALSE(outer.isRunning());
    EXPECT_EQ(t.marks, (Marks{{"begin", 0}}));
}

TEST_F(RoutineTest, AwaitingARoutineThatFinishedEarlierContinuesAtOnce) {
    RoutineHandle inner = host->startRoutine(immediate(&t));
    engine().runFrame();
    host->startRoutine(waitOn(&t, inner));
    // No frame runs after the second start, so "after" at frame 1 was marked inside the
    // startRoutine call.
    EXPECT_EQ(t.marks, (Marks{{"child", 0}, {"after", 1}}));
}

TEST_F(RoutineTest, RoutinesDueInOnePhaseResumeInTheOrderTheyBeganWaiting) {
    host->startRoutine(named(&t, "a"));
    host->startRoutine(named(&t, "b"));
    host->startRoutine(named(&t, "c"));
    engine().runFrame();
    // The three stamps are equal, so only the order of the list proves the order of resumption.
    EXPECT_EQ(t.marks, (Marks{{"a", 1}, {"b", 1}, {"c", 1}}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    RoutineHandle h = host->startRoutine(nextFrames(&t, 100));
    host->setEnabled(false);
    engine().runFrame();
    EXPECT_TRUE(h.isRunning());
    EXPECT_EQ(t.marks.size(), 1u);
    host->gameObject().setActive(false);
    // Deactivation takes effect at once, with no frame in between, and activating the object again
    // does not bring the routine back.
    EXPECT_FALSE(h.isRunning());
    host->gameObject().setActive(true);
    engine().runFrames(3);
    EXPECT_EQ(t.marks.size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    RoutineHandle h = host->startRoutine(nextFrames(&t, 100));
    engine().destroy(&host->gameObject());
    // The destroy does not cut the routine off at once: it ticks once more in this frame and is
    // over when the frame ends.
    engine().runFrame();
    EXPECT_FALSE(h.isRunning());
    engine().runFrames(3);
    EXPECT_EQ(t.marks.size(), 1u) << "resumed once in the frame of the destroy, never after";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndReturnsAnEmptyHandle) {
    host->gameObject().setActive(false);
    RoutineHandle h = host->startRoutine(waitSeconds(&t, 1.0));
    EXPECT_FALSE(h);
    // The first step would have marked "begin" inside the call, so an empty list shows that the
    // body never ran.
    EXPECT_TRUE(t.marks.empty());
    EXPECT_TRUE(engine().log().contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, DelayedInvocationsFollowGameTime) {
    int calls = 0;
    host->invokeAfter(0.5, [&] { ++calls; });
    // 0.5 s is 30 frames: after 29 the call is still due, and the thirtieth makes it.
    engine().runFrames(29);
    EXPECT_EQ(calls, 0);
    engine().runFrame();
    EXPECT_EQ(calls, 1);
}
