/*
 * Checks how the player walks, looks around and is turned by script. The walking tests call
 * _UpdateForMove with a chosen time step, so speeds and distances can be worked out by hand. The
 * look tests set a target angle or height and then run engine frames until the transform has
 * caught up with it. Scripted turns are measured by their duration and by the frame on which they
 * end.
 */
#include "engine/math/MathUtil.h"
#include "tests/game/character/PlayerTestSupport.h"

#include <cmath>
#include <vector>

using namespace playertest;

namespace {

class PlayerMovementTest : public PlayerTest {
protected:
    // Heading in degrees about the y axis, read from the actual transform, which can lag behind
    // TargetRotateH.
    float Yaw() const { return engine::quatToEulerDegrees(player->transform().rotation()).y; }
    glm::vec3 Position() const { return player->transform().position(); }
};

} // namespace

TEST_F(PlayerMovementTest, WakeLeavesInputOffAndComputesTheLookRange) {
    EXPECT_FALSE(sim->GetEnabled());
    // Look-at depth 2 with the default -45..60 degrees.
    EXPECT_NEAR(player->CameraLookAtMinPos(), -2.0f, 1e-5f);
    // Depth times the tangent of the limit: 2 x tan(-45) = -2 and 2 x tan(60) = 3.464.
    EXPECT_NEAR(player->CameraLookAtMaxPos(), 2.0f * 1.7320508f, 1e-5f);
    // Walking by character controller: the controller stays on after start.
    EXPECT_TRUE(controller->enabled());
}

TEST_F(PlayerMovementTest, SpeedEasesTowardTheMoveSpeedWhateverTheStick) {
    // Factor clamp01(10 dt), rounded to three decimals each frame.
    const float dt = 1.0f / 60.0f;
    // The factor is 10/60 = 0.1667, so the first step gives 5 x 0.1667 = 0.833. The second adds a
    // sixth of the remaining 4.167.
    player->_UpdateForMove(dt);
    EXPECT_FLOAT_EQ(player->CurrentSpeed(), 0.833f);
    player->_UpdateForMove(dt);
    EXPECT_FLOAT_EQ(player->CurrentSpeed(), 1.527f);
    // At 4.998 the next step would be 0.002 / 6 = 0.0003, which rounding to three decimals
    // removes, so further frames change nothing.
    for (int i = 0; i < 200; ++i)
        player->_UpdateForMove(dt);
    // At 60 frames a second the rounding holds the speed just short of 5.
    EXPECT_FLOAT_EQ(player->CurrentSpeed(), 4.998f);
    // A step of 0.1 s or more reaches 5 exactly and stays there.
    player->_UpdateForMove(0.1f);
    EXPECT_FLOAT_EQ(player->CurrentSpeed(), 5.0f);
    player->stick = {1.0f, 0.0f};
    player->_UpdateForMove(dt);
    EXPECT_FLOAT_EQ(player->CurrentSpeed(), 5.0f);
}

TEST_F(PlayerMovementTest, StickDisplacementAndGravity) {
    // A step of 0.1 s makes the factor 1 and brings the speed to 5 at once, so easing does not
    // disturb the distances measured below.
    player->_UpdateForMove(0.1f); // speed 5
    struct Row {
        const char* name;
        glm::vec2 stick;
        float height;
        glm::vec3 expected; // per second, divided by dt below
    };
    // Speed along one axis. The diagonal row expects k on both axes, which makes 5 units a second
    // overall against 3.54 for a single axis.
    const float k = 0.70710653f * 5.0f;
    // The last two rows lie on either side of the height where gravity starts. The fall is scaled
    // by k too: 9.8 x 0.01 x 3.5355 = 0.346 a second, or about 0.0035 in the 0.01 s step.
    const std::vector<Row> rows = {
        {"full stick right", {1.0f, 0.0f}, 0.0f, {k, 0.0f, 0.0f}},
        {"diagonal", {1.0f, 1.0f}, 0.0f, {k, 0.0f, k}},
        {"no stick at 0.1: no gravity", {0.0f, 0.0f}, 0.1f, {0.0f, 0.0f, 0.0f}},
        {"no stick at 0.2: falls", {0.0f, 0.0f}, 0.2f, {0.0f, -9.8f * 0.01f * k, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from its own height, so a fall or a walk in one row does not shift the
        // next.
        player->SetPosition({0.0f, row.height, -10.0f});
        player->stick = row.stick;
        const glm::vec3 before = Position();
        player->_UpdateForMove(0.01f);
        const glm::vec3 moved = Position() - before;
        EXPECT_NEAR(moved.x, row.expected.x * 0.01f, 1e-4f);
        EXPECT_NEAR(moved.y, row.expected.y * 0.01f, 1e-4f);
        EXPECT_NEAR(moved.z, row.expected.z * 0.01f, 1e-4f);
    }
    // A full stick on one axis walks 3.54 units a second.
    EXPECT_NEAR(k, 3.5355f, 1e-3f);
}

TEST_F(PlayerMovementTest, HorizontalLookWrapsOnceThenClampsAndSnaps) {
    player->EnableInput(true);
    player->SetHorizontalRotateAngle(360.0f);
    player->_OnRotatingDelta(1.0f, 0.0f); // 370 wraps to 10
    EXPECT_FLOAT_EQ(player->TargetRotateH(), 10.0f);
    player->SetHorizontalRotateAngle(-350.0f);
    player->_OnRotatingDelta(-100.0f, 0.0f); // -1350 wraps once to -990, clamped to -360
    EXPECT_FLOAT_EQ(player->TargetRotateH(), -360.0f);

    player->SetHorizontalRotateAngle(0.0f);
    // One unit of delta turns 10 degrees, so 3 units set the target to 30.
    player->_OnRotatingDelta(3.0f, 0.0f);
    engine().runFrames(120);
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f) << "snapped exactly onto the target";
}

TEST_F(PlayerMovementTest, VerticalLookEasesWithinTheRange) {
    player->EnableInput(true);
    // The target jumps to the upper limit at once, while the look-at object needs frames to ease
    // there.
    player->_OnRotatingDelta(0.0f, 100.0f);
    EXPECT_FLOAT_EQ(player->TargetCameraLookAtPos(), player->CameraLookAtMaxPos());
    engine().runFrames(120);
    EXPECT_NEAR(lookAt->transform().localPosition().y, player->CameraLookAtMaxPos(), 1e-3f);
}

TEST_F(PlayerMovementTest, ScriptedTurnSpeedAndDuration) {
    struct Row {
        float degrees;
        float duration;
    };
    // 3 x angle degrees a second, within 20..180.
    const std::vector<Row> rows = {{10.0f, 1.0f / 3.0f}, {3.0f, 0.15f}, {120.0f, 2.0f / 3.0f}};
    engine::GameObject* target = engine().createObject("Target");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.degrees);
        player->SetHorizontalRotateAngle(0.0f);
        const float rad = glm::radians(row.degrees);
        // Heading 0 points along +z and grows toward +x, hence sine for x and cosine for z.
        target->transform().setPosition(Position() + glm::vec3(std::sin(rad), 0.0f, std::cos(rad)) * 4.0f);
        player->TryToShowCameraAtTarget(&target->transform());
        EXPECT_NEAR(player->SimulateInputDuration(), row.duration, 1e-4f);
        // Input during the turn does nothing.
        player->_OnRotatingDelta(5.0f, 5.0f);
        EXPECT_FLOAT_EQ(player->TargetRotateH(), 0.0f);
        // The small subtraction keeps a float error just above a whole number from adding a frame:
        // 1/3 s must give 20 frames, not 21.
        const int frames = static_cast<int>(std::ceil(row.duration * 60.0f - 1e-3f));
        engine().runFrames(frames - 1);
        EXPECT_TRUE(player->IsSimulatingInput());
        engine().runFrame();
        EXPECT_FALSE(player->IsSimulatingInput());
        EXPECT_NEAR(player->TargetRotateH(), row.degrees, 1e-3f);
        // A scripted turn also levels the view, ending at the middle of the range: (-2 + 3.464) /
        // 2 = 0.732.
        EXPECT_NEAR(lookAt->transform().localPosition().y,
                    (player->CameraLookAtMinPos() + player->CameraLookAtMaxPos()) * 0.5f, 1e-4f);
    }
}

TEST_F(PlayerMovementTest, SetLookAtHeadingSign) {
    // The target is 3 units higher, yet the heading is still 45, so height does not count.
    player->SetLookAt(Position() + glm::vec3(1.0f, 3.0f, 1.0f));
    EXPECT_NEAR(player->TargetRotateH(), 45.0f, 1e-4f);
    player->SetLookAt(Position() + glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(player->TargetRotateH(), -90.0f, 1e-4f);
    // Looking at its own position gives no direction; the heading becomes 0 and does not stay at
    // the previous -90.
    player->SetLookAt(Position());
    EXPECT_FLOAT_EQ(player->TargetRotateH(), 0.0f);
}

TEST_F(PlayerMovementTest, SetPositionLeavesTheColliderOnEvenByNavMesh) {
    // Switched off first, so that the check below can only pass if SetPosition turns it back on.
    controller->setEnabled(false);
    player->SetPosition({1.0f, 0.0f, -8.0f});
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(player->GetPosition(), glm::vec3(1.0f, 0.0f, -8.0f));
}
