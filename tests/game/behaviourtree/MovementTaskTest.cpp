/*
 * Runs behaviour trees loaded from JSON and checks how their movement and waiting tasks behave
 * over time. A test creates a character, fills the tree's shared variables, starts the tree and
 * then steps the engine. Frames last 1/60 s, so durations are checked as frame counts, mostly with
 * a frame or two of slack for starting and finishing. Position, yaw, recorded animations and the
 * tree's result tell whether the task ended as it should.
 */
#include "tests/game/behaviourtree/TreeTestSupport.h"

#include "engine/math/MathUtil.h"

namespace treetest {
namespace {

using game::QVNPCAnimType;

class MovementTaskTest : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        makeFloor();
    }
    // Dereferences without a check, as agent does, so both are only for characters that carry the
    // component.
    static RecordingNPC& npc(engine::bt::BehaviorTree* bt) { return *bt->getComponent<RecordingNPC>(); }
    static engine::NavMeshAgent& agent(engine::bt::BehaviorTree* bt) {
        return *bt->getComponent<engine::NavMeshAgent>();
    }
    // In degrees. The same facing can come back as -90 or 270, so tests with negative or random
    // angles compare through deltaAngle.
    static float yaw(engine::bt::BehaviorTree* bt) { return bt->transform().eulerAngles().y; }
};

TEST_F(MovementTaskTest, ADestinationWithinReachIsAcceptedWithoutAPath) {
    auto* bt = character("move_to_transform.json");
    setPoint(bt, "Destination", point({0.5f, 0.0f, 0.0f}, 90.0f));
    ASSERT_TRUE(bt->startTree());
    engine().runFrame();
    EXPECT_FALSE(agent(bt).hasPath());
    // Then the 0.2 s turn to the point's facing.
    const int frames = runUntilDone(bt, 60);
    // 0.2 s at 60 frames a second is 12 frames.
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_EQ(bt->tree()->result(), TaskStatus::Success);
    EXPECT_NEAR(yaw(bt), 90.0f, 0.01f);
    EXPECT_FALSE(agent(bt).enabled());
    // The walk animation is recorded even though no path was needed; the list checks the order of
    // the calls as well as their values.
    const std::vector<QVNPCAnimType> expected = {
        QVNPCAnimType::Customer_IdleNormal, QVNPCAnimType::Customer_Walk, QVNPCAnimType::Customer_IdleNormal};
    EXPECT_EQ(npc(bt).anims, expected);
}

TEST_F(MovementTaskTest, TheExactSlideLastsDistanceOverSpeed) {
    auto* bt = character("move_to_transform.json");
    // 0.7 units at 3.5 units a second take 0.2 s, or 12 frames; one more for the start gives the
    // 13 expected below.
    agent(bt).speed = 3.5f;
    engine::Transform* spot = point({0.7f, 0.0f, 0.0f}, -90.0f);
    setPoint(bt, "Destination", spot);
    var<engine::bt::SharedBool>(bt, "Exact")->setValue(true);
    ASSERT_TRUE(bt->startTree());
    // Stops about halfway. The bounds on x fail both a character that has not moved and one that
    // jumped to the end.
    engine().runFrames(7);
    const float x = bt->transform().position().x;
    EXPECT_GT(x, 0.05f);
    EXPECT_LT(x, 0.65f);
    const int frames = runUntilDone(bt, 60);
    // runUntilDone counts from its own call, so the 7 frames already run are added.
    EXPECT_NEAR(frames + 7, 13, 1);
    EXPECT_NEAR(glm::distance(bt->transform().position(), spot->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::deltaAngle(yaw(bt), -90.0f), 0.0f, 0.01f);
}

TEST_F(MovementTaskTest, WalksAcrossTheFloorAndTurnsWithinTheRandomRange) {
    std::vector<engine::bt::BehaviorTree*> walkers;
    for (int i = 0; i < 4; ++i) {
        // Four lanes at z = -6, -2, 2 and 6, each with its goal 12 units away along x, so the
        // walkers do not share a route.
        auto* bt = character("move_random_facing.json", {-6.0f, 0.0f, -6.0f + 4.0f * static_cast<float>(i)});
        setPoint(bt, "Destination", point({6.0f, 0.0f, -6.0f + 4.0f * static_cast<float>(i)}, 45.0f));
        ASSERT_TRUE(bt->startTree());
        walkers.push_back(bt);
    }
    engine().runFrames(60 * 8);
    for (auto* bt : walkers) {
        ASSERT_FALSE(bt->isRunning());
        EXPECT_EQ(bt->tree()->result(), TaskStatus::Success);
        EXPECT_LT(std::abs(bt->transform().position().x - 6.0f), 0.6f);
        // The point faces 45 degrees and the random part is at most 30, so a yaw from 15 to 75
        // passes.
        EXPECT_LE(std::abs(engine::deltaAngle(45.0f, yaw(bt))), 30.0f + 1e-3f);
    }
}

TEST_F(MovementTaskTest, MoveToPositionFollowsItsTargetAndTurnsByDamping) {
    auto* bt = character("move_to_position.json", {-5.0f, 0.0f, 0.0f});
    // A handle to the tree's own variable: setting it again later changes the goal of the task
    // while it is running.
    auto target = var<engine::bt::SharedVector3>(bt, "Target");
    target->setValue({5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(bt->startTree());
    engine().runFrames(60);
    target->setValue({-2.0f, 0.0f, 4.0f});
    // A change below 1e-5 units is not a new destination.
    engine().runFrames(240);
    ASSERT_TRUE(bt->isRunning() || bt->tree()->result() == TaskStatus::Success);
    const int frames = runUntilDone(bt, 600);
    ASSERT_GT(frames, 0);
    // The first target lies about 8 units from the second, so a character that missed the change
    // cannot pass.
    EXPECT_LT(glm::distance(bt->transform().position(), glm::vec3(-2.0f, 0.0f, 4.0f)), 0.3f);
    EXPECT_NEAR(yaw(bt), 90.0f, 0.01f);
}

TEST_F(MovementTaskTest, DampedTurnClosesAnEighthPerFrameAndANegativeDampingSnaps) {
    auto* bt = character("move_to_position.json");
    var<engine::bt::SharedVector3>(bt, "Target")->setValue(glm::vec3(0.0f));
    ASSERT_TRUE(bt->startTree());
    const glm::quat goal = engine::eulerDegreesToQuat({0.0f, 90.0f, 0.0f});
    std::vector<float> angles;
    for (int i = 0; i < 8; ++i) {
        engine().runFrame();
        // Stores the angle still left after each frame. The check uses the last two entries, when
        // the turn is under way: e^(-8/60) is about 0.875, so one frame closes roughly an eighth
        // of what remains.
        angles.push_back(engine::angleBetween(bt->transform().rotation(), goal));
    }
    // The last frames are well inside the turn: each leaves 1 - (1 - e^(-8/60)) of the angle.
    EXPECT_NEAR(angles[7] / angles[6], std::exp(-8.0f / 60.0f), 0.01f);
    EXPECT_GT(runUntilDone(bt, 300), 0);

    auto* snapping = character("move_to_position.json", {3.0f, 0.0f, 0.0f});
    var<engine::bt::SharedVector3>(snapping, "Target")->setValue({3.0f, 0.0f, 0.0f});
    // Put into the formula above, -1 would give 1 - e^(1/60), a small negative step away from the
    // goal, so a negative damping needs its own case: the turn is done at once.
    var<engine::bt::SharedFloat>(snapping, "Damping")->setValue(-1.0f);
    ASSERT_TRUE(snapping->startTree());
    // Arrival, then one turning tick.
    EXPECT_LE(runUntilDone(snapping, 10), 3);
    EXPECT_NEAR(yaw(snapping), 90.0f, 0.01f);
}

TEST_F(MovementTaskTest, MoveByTransformStepsBySpeedWithoutTheAgent) {
    auto* bt = character("move_by_transform.json", glm::vec3(0.0f), false);
    setPoint(bt, "Destination", point({1.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(bt->startTree());
    // Lets the task start first, so that the step measured next is a full one: 3 units a second
    // over 1/60 s is 0.05.
    engine().runFrames(2);
    const float first = bt->transform().position().x;
    engine().runFrame();
    EXPECT_NEAR(bt->transform().position().x - first, 3.0f / 60.0f, 1e-4f);
    EXPECT_GT(runUntilDone(bt, 60), 0);
    // The tolerance equals one step, since the character may stop up to that far from the point.
    EXPECT_NEAR(bt->transform().position().x, 1.0f, 0.05f);
}

TEST_F(MovementTaskTest, WaitBySpeedScalesTimeAndSurvivesPausesAndRestarts) {
    auto* fast = character("wait_by_speed.json", glm::vec3(0.0f), false);
    ASSERT_TRUE(fast->startTree());
    // Half of the 240 frames that the same 4 s wait takes at speed 1.
    EXPECT_NEAR(runUntilDone(fast, 600), 120, 1);

    auto* paused = character("wait_by_speed.json", glm::vec3(0.0f), false);
    var<engine::bt::SharedFloat>(paused, "Speed")->setValue(1.0f);
    ASSERT_TRUE(paused->startTree());
    engine().runFrames(60);
    paused->setEnabled(false);
    // Longer than the whole wait: if paused time counted, the task would be over at once when
    // enabled again.
    engine().runFrames(300);
    paused->setEnabled(true);
    // 4 s of unpaused time in all: 3 s left after the pause.
    EXPECT_NEAR(runUntilDone(paused, 600), 180, 2);

    auto* restarted = character("wait_by_speed.json", glm::vec3(0.0f), false);
    ASSERT_TRUE(restarted->startTree());
    engine().runFrames(60);
    // The wait must begin anew. A timer that kept its progress would finish after about 60 more
    // frames, not 120.
    ASSERT_TRUE(restarted->restartTree());
    EXPECT_NEAR(runUntilDone(restarted, 600), 120, 2);

    auto* random = character("wait_by_speed.json", glm::vec3(0.0f), false);
    var<engine::bt::SharedFloat>(random, "Speed")->setValue(1.0f);
    var<engine::bt::SharedBool>(random, "Random")->setValue(true);
    ASSERT_TRUE(random->startTree());
    const int frames = runUntilDone(random, 600);
    // The random wait lies between 2 and 3 s, 120 to 180 frames, with one frame of slack at either
    // end.
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 181);
}

} // namespace
} // namespace treetest
