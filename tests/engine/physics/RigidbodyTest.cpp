/*
 * Checks how bodies move once frames run: falling, stacking, holding still, taking forces,
 * teleporting and sleeping. Each test builds a small scene, lets game time pass and compares
 * positions or velocities with values worked out from sizes and masses. Resting heights get a
 * tolerance of a few hundredths, as contacts settle close to the exact value.
 */
#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

TEST_F(PhysicsTest, DroppedBoxComesToRestOnTheFloorAndSleeps) {
    floor();
    Rigidbody* body = dynamicBox("crate", {0, 3, 0});
    simulate(1.0);
    EXPECT_LT(body->transform().position().y, 2.0f);
    simulate(4.0);
    const glm::vec3 p = body->transform().position();
    // The floor's top is at 0 and the box is half a unit from centre to face, so it rests at 0.5.
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    EXPECT_LT(glm::length(body->velocity()), 0.01f);
    EXPECT_TRUE(body->isSleeping());
}

TEST_F(PhysicsTest, BoxesStackOnEachOther) {
    floor();
    // Both start with a gap beneath them, 0.1 under the lower box and 0.4 between the two, so the
    // stack has to form by falling.
    Rigidbody* lower = dynamicBox("lower", {0, 0.6f, 0});
    Rigidbody* upper = dynamicBox("upper", {0, 2.0f, 0});
    simulate(4.0);
    EXPECT_NEAR(lower->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(upper->transform().position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, GravityFlagAndKinematicBodiesHoldStill) {
    floor();
    Rigidbody* floating = dynamicBox("floating", {0, 3, 0});
    floating->setUseGravity(false);
    Rigidbody* held = dynamicBox("held", {3, 3, 0});
    // Held up by being kinematic, with its gravity flag untouched.
    held->setKinematic(true);
    simulate(1.0);
    EXPECT_FLOAT_EQ(floating->transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(held->transform().position().y, 3.0f);

    // Switching gravity back on lets it fall.
    floating->setUseGravity(true);
    simulate(3.0);
    EXPECT_NEAR(floating->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ForcesAndVelocities) {
    // Without gravity, the velocities below come from the forces alone.
    physics().setGravity(glm::vec3(0.0f));
    Rigidbody* body = dynamicBox("puck", {0, 0, 0});
    body->setMass(2.0f);
    engine.runFrame(); // the body exists from its first step
    body->addForce({4, 0, 0}, ForceMode::Impulse);
    engine.runFrames(3); // two fixed steps
    // An impulse is divided by the mass once, whatever the step length: 4 / 2 = 2.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);

    body->setVelocity(glm::vec3(0.0f));
    body->addForce({0, 0, 100}, ForceMode::Force); // for one step of 0.02 s: 100 / 2 * 0.02
    engine.runFrames(2);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);

    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 3, 0});
    // A written velocity reads back at once, before a step has run.
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0, 3, 0));
    engine.runFrames(2);
    EXPECT_NEAR(body->angularVelocity().y, 3.0f, 0.05f);
    EXPECT_GT(std::abs(body->transform().eulerAngles().y), 0.0f);
}

TEST_F(PhysicsTest, MovingADynamicBodyTeleportsIt) {
    floor();
    Rigidbody* body = dynamicBox("crate", {0, 0.5f, 0});
    simulate(0.5);
    // Moves the body by its transform after it has been simulated. It must fall from the new
    // place; x = 5 is still above the floor, which reaches to 10.
    body->transform().setPosition({5, 4, 0});
    simulate(3.0);
    EXPECT_NEAR(body->transform().position().x, 5.0f, 0.01f);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ChildCollidersFormTheBodyShape) {
    floor();
    // A body whose only collider hangs one unit below it: it rests with the child on the floor.
    GameObject* root = engine.createObject("cart");
    root->transform().setPosition({0, 4, 0});
    Rigidbody* body = root->addComponent<Rigidbody>();
    GameObject* wheel = engine.createObject("wheel", &root->transform());
    wheel->transform().setLocalPosition({0, -1, 0});
    wheel->addComponent<SphereCollider>()->setRadius(0.25f);
    body->setMass(3.0f);
    simulate(4.0);
    // The wheel's centre rests one radius up, at 0.25, and the root sits one unit above it.
    EXPECT_NEAR(root->transform().position().y, 1.25f, 0.03f);
    EXPECT_NEAR(wheel->transform().position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, SleepAndWake) {
    physics().setGravity(glm::vec3(0.0f));
    Rigidbody* body = dynamicBox("crate", {0, 0, 0});
    body->setVelocity({1, 0, 0});
    engine.runFrames(2);
    body->sleep();
    engine.runFrames(3);
    EXPECT_TRUE(body->isSleeping());
    const float x = body->transform().position().x;
    engine.runFrames(3);
    // The body had a velocity of 1 and nothing to slow it down, so standing still shows that sleep
    // stops it.
    EXPECT_FLOAT_EQ(body->transform().position().x, x);
    // The impulse has to wake the body by itself, as no wake call is made.
    body->addForce({1, 0, 0}, ForceMode::Impulse);
    engine.runFrames(3);
    EXPECT_FALSE(body->isSleeping());
    EXPECT_GT(body->transform().position().x, x);
}
