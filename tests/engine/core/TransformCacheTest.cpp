/*
 * Moves, turns, scales and reparents transforms in a small hierarchy and reads the pose further
 * down after each change, so a stale cached value shows at once. A watcher that counts its calls
 * covers the notices sent when a pose becomes outdated.
 */
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using TransformCacheTest = testsupport::EngineTest;

namespace {

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct CountingWatcher : TransformWatcher {
    int calls = 0;
    void transformMoved(Transform&) override { ++calls; }
};

} // namespace

// World poses are cached: every read after a change anywhere above must see the change.
TEST_F(TransformCacheTest, ReadsAfterAParentMovesOrChangesSeeTheNewPose) {
    GameObject* root = engine().createObject("root");
    GameObject* mid = engine().createObject("mid", &root->transform());
    GameObject* leaf = engine().createObject("leaf", &mid->transform());
    mid->transform().setLocalPosition({1, 0, 0});
    leaf->transform().setLocalPosition({0, 0, 2});
    expectNear(leaf->transform().position(), {1, 0, 2});

    // Only the root changes here, so the leaf has to learn of it through the object between them.
    root->transform().setPosition({10, 0, 0});
    expectNear(leaf->transform().position(), {11, 0, 2});
    root->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The leaf's offset from the root, (1, 0, 2), turns into (2, 0, -1); adding the root's x of 10
    // gives (12, 0, -1).
    expectNear(leaf->transform().position(), {12, 0, -1});
    root->transform().setLocalScale(glm::vec3(2.0f));
    expectNear(leaf->transform().lossyScale(), glm::vec3(2.0f));
    expectNear(leaf->transform().inverseTransformPoint(leaf->transform().position()), glm::vec3(0.0f));

    GameObject* other = engine().createObject("other");
    other->transform().setPosition({0, 5, 0});
    // Keeps the local offset (0, 0, 2), so the leaf lands at (0, 5, 2) under its new parent.
    leaf->transform().setParent(&other->transform(), false);
    expectNear(leaf->transform().position(), {0, 5, 2});
    other->transform().translate({1, 0, 0});
    expectNear(leaf->transform().position(), {1, 5, 2});
}

TEST_F(TransformCacheTest, WatchersHearOfEveryMoveAboveThemOncePerRead) {
    GameObject* root = engine().createObject("root");
    GameObject* leaf = engine().createObject("leaf", &root->transform());
    CountingWatcher watcher;
    leaf->transform().addWatcher(watcher);
    const auto before = leaf->transform().changeStamp();
    // Reads the pose so that it is up to date before the first move; a further notice comes only
    // after such a read.
    leaf->transform().position();

    root->transform().setPosition({1, 0, 0});
    root->transform().setPosition({2, 0, 0});
    EXPECT_EQ(watcher.calls, 1) << "nobody read the pose in between";
    EXPECT_NE(leaf->transform().changeStamp(), before);
    leaf->transform().position();
    root->transform().setPosition({3, 0, 0});
    EXPECT_EQ(watcher.calls, 2);
    leaf->transform().position();
    leaf->transform().setParent(nullptr);
    EXPECT_EQ(watcher.calls, 3);
    // The watcher is a local variable and the leaf outlives this function, so it must be taken off
    // before it goes out of scope.
    leaf->transform().removeWatcher(watcher);
}
