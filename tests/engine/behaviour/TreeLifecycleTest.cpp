/*
 * Drives behaviour trees through whole engine frames and compares the hooks their tasks report, in
 * exact order, with what starting, restarting, pausing, pooling and stopping a tree should cause.
 * Small JSON documents describe the trees; probe tasks append lines such as a.start to an event
 * list, and take() hands back what has gathered since the last call. A take() whose result is
 * ignored therefore clears the events of the setup before the part under test.
 */
#include "BehaviourTestSupport.h"

#include "engine/behaviour/Wait.h"

#include <functional>

using namespace bttest;
using engine::bt::BehaviorTree;
using engine::bt::BehaviorTreeManager;
using engine::bt::TaskStatus;
using nlohmann::json;
using Events = std::vector<std::string>;

namespace {

// With runningTicks at 0 the probe starts, ticks and ends in one frame; a value such as 10 or 100
// keeps it Running for the frames a test needs.
json probe(const std::string& name, int runningTicks = 0) {
    return {{"type", "Probe"}, {"name", name}, {"params", {{"runningTicks", runningTicks}}}};
}
json sequence(std::vector<json> children) {
    return {{"type", "Sequence"}, {"children", children}};
}

// Runs a callback in its update, so that a test can act in the middle of a frame.
class Hook : public engine::Component {
public:
    std::function<void()> onUpdate;
    void update() override {
        if (onUpdate) onUpdate();
    }
};

// Asks its own tree to stop from inside its tick, as a character returning itself to a pool does.
class StopOwnTree : public engine::bt::Action {
public:
    bool destroyOwner = false;
    void declareParameters(engine::bt::Parameters& params) override {
        params.add("destroyOwner", destroyOwner);
    }
    TaskStatus onTick() override {
        events().push_back("stopper.tick");
        // Stopping calls onEnd from within this tick, with the status already Inactive, so the
        // Success returned below has no effect: no stopper.end follows and a parent sequence does
        // not go on to its next child.
        getComponent<BehaviorTree>()->stopTree();
        // Comes after the stop, and what follows is a constant, so the method reads no member once
        // its owner has been destroyed.
        if (destroyOwner) engine().destroyImmediate(owner());
        return TaskStatus::Success;
    }
    void onEnd() override {
        events().push_back(status() == TaskStatus::Inactive ? "stopper.abort" : "stopper.end");
    }
};

} // namespace

TEST_F(BehaviourTest, WakesOnceAtLoadAndRestartRunsOnlyStartHooksAgain) {
    BehaviorTree* bt = character("npc", {{"root", sequence({probe("a"), probe("b", 10)})}});
    EXPECT_TRUE(take().empty()) << "nothing wakes before the tree is loaded";
    ASSERT_TRUE(bt->startTree());
    EXPECT_EQ(take(), (Events{"a.wake", "b.wake"}));

    // In the first frame the sequence passes from a to b without waiting for another frame; b then
    // ticks once per frame, hence two b.tick lines for two frames.
    engine.runFrames(2);
    EXPECT_EQ(take(), (Events{"a.start", "a.tick", "a.end", "b.start", "b.tick", "b.tick"}));

    ASSERT_TRUE(bt->restartTree());
    EXPECT_EQ(take(), (Events{"b.abort"})) << "restarting aborts but does not tick";
    EXPECT_EQ(bt->tree()->task(2).status(), TaskStatus::Inactive);
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"a.start", "a.tick", "a.end", "b.start", "b.tick"}));
}

TEST_F(BehaviourTest, ResetRestoresDefaultsWithoutTouchingTheRun) {
    BehaviorTree* bt = character("npc", {{"root", {{"type", "Wait"}, {"params", {{"seconds", 5}}}}}});
    bt->startTree();
    auto& wait = static_cast<engine::bt::Wait&>(bt->tree()->root());
    EXPECT_FLOAT_EQ(wait.seconds->value(), 5.0f);
    engine.runFrame();
    // Puts the Wait's 5 seconds back to its default of 1 while the task stays Running, so a reset
    // is no restart.
    bt->tree()->resetParameters();
    EXPECT_FLOAT_EQ(wait.seconds->value(), 1.0f);
    EXPECT_EQ(wait.status(), TaskStatus::Running);

    BehaviorTree* other = character("other", {{"root", probe("a", 3)}});
    other->startTree();
    take();
    // No tick has run yet, so there is nothing to abort and no a.abort is expected. The missing
    // a.end shows that the probe still has its 3 running ticks.
    other->restartTree();
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"a.start", "a.tick"})) << "restart never resets";
}

TEST_F(BehaviourTest, StartedInAFrameTicksFirstInTheNext) {
    BehaviorTree* bt = character("npc", {{"root", probe("a", 100)}});
    bt->startTree();
    engine.runFrame();
    take();
    auto* hook = engine.createObject("hook")->addComponent<Hook>();
    engine.runFrame(); // the hook's start
    take();
    hook->onUpdate = [&] {
        bt->restartTree();
        hook->onUpdate = nullptr;
    };
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"a.abort"})) << "restarted in this frame's updates: no tick in this frame";
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"a.start", "a.tick"}));
}

TEST_F(BehaviourTest, DisablingPausesAndEnablingResumes) {
    BehaviorTree* bt = character("npc", {{"root", probe("a", 100)}});
    bt->startTree();
    engine.runFrames(2);
    take();
    bt->setEnabled(false);
    engine.runFrames(3);
    bt->setEnabled(true);
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"a.pause", "a.resume", "a.tick"}));
    bt->gameObject().setActive(false);
    engine.runFrame();
    bt->gameObject().setActive(true);
    EXPECT_EQ(take(), (Events{"a.pause", "a.resume"}));
}

TEST_F(BehaviourTest, PausedTimeDoesNotCountTowardsAWait) {
    BehaviorTree* bt = character("npc", {{"root", {{"type", "Wait"}, {"params", {{"seconds", 2}}}}}});
    bt->startTree();
    engine.runFrames(30); // started at frame 1, time 1/60
    bt->setEnabled(false);
    engine.runFrames(300); // five seconds paused
    bt->setEnabled(true);
    // Of 420 frames, 300 were paused and the first merely started the Wait, which leaves 119, one
    // short of the 120 that make 2 s.
    engine.runFrames(90); // frame 420: 1.9833 s unpaused
    EXPECT_TRUE(bt->isRunning());
    engine.runFrame(); // frame 421: 2 s unpaused
    EXPECT_FALSE(bt->isRunning());
    EXPECT_EQ(bt->tree()->result(), TaskStatus::Success);
}

TEST_F(BehaviourTest, AtTimeScaleZeroAWaitStandsStill) {
    BehaviorTree* bt = character("npc", {{"root", {{"type", "Wait"}, {"params", {{"seconds", 0.1}}}}}});
    bt->startTree();
    engine.runFrame();
    // Set after the first frame so that the Wait has already started; the 600 frames that follow
    // add nothing to its 0.1 s.
    engine.setTimeScale(0.0f);
    engine.runFrames(600);
    EXPECT_TRUE(bt->isRunning());
    engine.setTimeScale(1.0f);
    engine.runFrames(6); // 0.1 s at 60 fps
    EXPECT_FALSE(bt->isRunning());
}

TEST_F(BehaviourTest, TreesTickInTheCreationOrderOfTheirComponents) {
    // Created in order a, b, c but woken c, a, b.
    std::vector<BehaviorTree*> trees;
    for (const char* name : {"a", "b", "c"}) {
        engine::GameObject* go = engine.createObject(name);
        // Inactive before the component is added, so that its waking can be put off and done in
        // another order below.
        go->setActive(false);
        auto* bt = go->addComponent<BehaviorTree>();
        bt->setDocument(document({{"root", probe(name, 100)}}));
        trees.push_back(bt);
    }
    for (int i : {2, 0, 1}) {
        trees[static_cast<std::size_t>(i)]->gameObject().setActive(true);
        trees[static_cast<std::size_t>(i)]->startTree();
    }
    engine.runFrame();
    take();
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"a.tick", "b.tick", "c.tick"}));
}

TEST_F(BehaviourTest, RestartIsSkippedWithoutAManager) {
    engine::GameObject* go = engine.createObject("pooled");
    go->setActive(false);
    auto* bt = go->addComponent<BehaviorTree>();
    bt->setDocument(document({{"root", probe("a")}}));
    // No tree component has woken in this engine yet, and the manager is there once the first one
    // has. Until then restartTree returns false and does not even load the tree.
    EXPECT_EQ(BehaviorTreeManager::find(engine), nullptr);
    EXPECT_FALSE(bt->restartTree());
    EXPECT_EQ(bt->tree(), nullptr);
    go->setActive(true);
    EXPECT_NE(BehaviorTreeManager::find(engine), nullptr);
    EXPECT_TRUE(bt->restartTree());
    EXPECT_TRUE(bt->isRunning());
}

TEST_F(BehaviourTest, APooledCharacterKeepsItsTreeBetweenVisits) {
    BehaviorTree* bt = character("npc", {{"root", probe("a", 100)}});
    bt->restartTree();
    engine.runFrames(3);
    engine::bt::Tree* first = bt->tree();
    // Back to the pool: stopped and parked; then the next visit.
    bt->stopTree();
    bt->gameObject().setActive(false);
    engine.runFrames(3);
    bt->gameObject().setActive(true);
    take();
    // The tree built on the first visit is started again: same pointer, and no a.wake among the
    // events.
    bt->restartTree();
    engine.runFrame();
    EXPECT_EQ(bt->tree(), first);
    EXPECT_EQ(take(), (Events{"a.start", "a.tick"}));
}

TEST_F(BehaviourTest, StoppingFromInsideATickCutsItShort) {
    registry().registerTask<StopOwnTree>("StopOwnTree");
    BehaviorTree* bt = character("npc", {{"root", sequence({{{"type", "StopOwnTree"}}, probe("after")})}});
    bt->startTree();
    take();
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"stopper.tick", "stopper.abort"}));
    EXPECT_FALSE(bt->isRunning());
    engine.runFrame();
    EXPECT_TRUE(take().empty());
}

TEST_F(BehaviourTest, AnOwnerDestroyedInsideItsOwnTickIsSafe) {
    registry().registerTask<StopOwnTree>("StopOwnTree");
    json stopper = {{"type", "StopOwnTree"}, {"params", {{"destroyOwner", true}}}};
    // Created before the next character, so it ticks first; its destruction happens while the
    // other tree still has to tick in the same frame.
    BehaviorTree* bt = character("npc", {{"root", sequence({stopper, probe("after")})}});
    BehaviorTree* next = character("next", {{"root", probe("next", 100)}});
    bt->startTree();
    next->startTree();
    take();
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"stopper.tick", "stopper.abort", "next.start", "next.tick"}));
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"next.tick"}));
    EXPECT_EQ(BehaviorTreeManager::find(engine)->treeCount(), 1u);
}
