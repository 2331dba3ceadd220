#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

// Steps bring Bullet up to date by what changed rather than by a pass over every collider: each kind of
// change below must still reach the world while the rest of the scene stands still.

TEST_F(PhysicsTest, StepsSeeFieldsWrittenAndScalesChangedOnStillColliders) {
    BoxCollider* wall = box("wall", {0, 0, 5});
    box("bystander", {5, 0, 0});
    simulate(0.1);
    wall->setSize({1, 1, 3});
    simulate(0.05);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f);
    wall->setTrigger(true);
    simulate(0.05);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Layers::DefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore));
    wall->setTrigger(false);
    wall->transform().setLocalScale({1, 1, 2});
    simulate(0.05);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, StepsSeeNewParentsAndBodyFieldsOfRestingBodies) {
    floor();
    Rigidbody* crate = dynamicBox("crate", {0, 0.5f, 0});
    Rigidbody* carrier = dynamicBox("carrier", {5, 10, 0});
    BoxCollider* lid = box("lid", {5, 12, 0});
    simulate(0.1);
    EXPECT_NEAR(lid->transform().position().y, 12.0f, 1e-4f) << "a static collider stays put";

    // Under a dynamic body the collider becomes part of it and falls with it.
    lid->transform().setParent(&carrier->transform());
    simulate(0.5);
    EXPECT_LT(lid->transform().position().y, 11.0f);

    // A velocity written on a resting body is applied though nothing else about it changed.
    simulate(3.0);
    ASSERT_TRUE(crate->isSleeping());
    const float rest = crate->transform().position().y;
    crate->setVelocity({0, 4, 0});
    simulate(0.1);
    EXPECT_GT(crate->transform().position().y, rest + 0.2f);

    // Made kinematic in flight, it holds where it is.
    crate->setKinematic(true);
    simulate(0.05);
    const float held = crate->transform().position().y;
    simulate(0.5);
    EXPECT_NEAR(crate->transform().position().y, held, 1e-4f);
}

TEST_F(PhysicsTest, SettersRaiseTheFieldsStampOnlyForNewValues) {
    BoxCollider* c = box("c", {0, 0, 0});
    const std::uint64_t before = physicsFieldsStamp();
    c->setSize(c->size());
    c->setTrigger(c->isTrigger());
    EXPECT_EQ(physicsFieldsStamp(), before) << "an unchanged value needs no pass over the colliders";
    c->setCenter({0, 1, 0});
    EXPECT_GT(physicsFieldsStamp(), before);
}
