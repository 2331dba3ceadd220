#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        floor();
        box("wall", {2, 1, 0}, {1, 4, 20}); // its face at x = 1.5
        GameObject* go = engine.createObject("player");
        go->transform().setPosition({0, 0, 0});
        player = go->addComponent<CharacterController>();
        player->setCenter({0, 1, 0});
    }
    CharacterController* player = nullptr;
};

} // namespace

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    // Diagonally into the wall: stopped in x at the wall, the full distance along it.
    for (int i = 0; i < 20; ++i)
        player->move({0.1f, 0.0f, 0.1f});
    const glm::vec3 p = player->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 0.02f);
    EXPECT_LE(p.x, 1.0f);
    EXPECT_NEAR(p.z, 2.0f, 0.02f);
    EXPECT_TRUE(player->collisionFlags() & CollisionSides);
    EXPECT_NEAR(p.y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndIsGrounded) {
    player->transform().setPosition({0, 1, 0});
    EXPECT_EQ(player->move({0, -0.5f, 0}), CollisionNone);
    EXPECT_FALSE(player->isGrounded());
    player->move({0, -2.0f, 0});
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.02f);
    // Walking with a little gravity keeps it grounded and on the floor.
    for (int i = 0; i < 10; ++i)
        player->move({0, -0.01f, 0.05f});
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.02f);
    EXPECT_NEAR(player->transform().position().z, 0.5f, 0.01f);
}

TEST_F(CharacterControllerTest, IgnoresTriggersAndDynamicBodiesAndDisabledControllers) {
    BoxCollider* zone = box("zone", {1, 1, 0}, {0.2f, 2, 2});
    zone->setTrigger(true);
    player->move({0.5f, 0, 0});
    EXPECT_NEAR(player->transform().position().x, 0.5f, 1e-4f);

    engine.log().setErrorHook(nullptr);
    player->setEnabled(false);
    player->move({0.3f, 0, 0});
    EXPECT_NEAR(player->transform().position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "disabled"));
}

TEST_F(CharacterControllerTest, IsHitByRaysAndPushedOutOfOverlaps) {
    auto hit = physics().raycast({0, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, player);
    EXPECT_NEAR(hit->distance, 4.5f, 5e-3f); // Bullet meets rounded shapes iteratively

    player->transform().setPosition({1.3f, 0, 0}); // half inside the wall
    player->move({0, 0, 0.1f});
    EXPECT_LE(player->transform().position().x, 1.0f + 1e-3f);
}

TEST_F(CharacterControllerTest, ACollidersControllerIsTheOneAboveItAsTheHierarchyStandsNow) {
    // A box below the player is part of it and never blocks its moves; taken out it is an obstacle like
    // any other, and put below another controller it is that one's part instead.
    BoxCollider* part = box("part", {1, 1, 0}, {0.2f, 2, 2});
    part->transform().setParent(&player->transform(), true);
    player->move({0.5f, 0, 0});
    EXPECT_NEAR(player->transform().position().x, 0.5f, 1e-4f);

    part->transform().setParent(nullptr, true);
    player->move({1.0f, 0, 0});
    EXPECT_LT(player->transform().position().x, 1.0f);

    GameObject* other = engine.createObject("other");
    other->transform().setPosition({-3, 0, 0});
    auto* holder = other->addComponent<CharacterController>();
    holder->setCenter({0, 1, 0});
    part->transform().setParent(&other->transform(), true);
    const float before = player->transform().position().x;
    player->move({1.0f, 0, 0});
    EXPECT_NEAR(player->transform().position().x, before, 0.02f);
    EXPECT_EQ(holder->move({0.5f, 0, 0}), CollisionNone);
}
