/*
 * Checks rays, overlap shapes and collider bounds against small scenes whose distances can be
 * worked out by hand. Two tables drive the ray and overlap filters for layers and triggers; the
 * other tests change a collider and query again at once, after a sync or after a frame, depending
 * on the kind of change. Hits are identified by object name, and lists are compared in order, so
 * the order in which a scene is built is part of several expectations.
 */
#include "PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr int kFurnitureLayer = 8;

// One ray from the origin and the nearest hit it should give. The global trigger setting is kept
// apart from the per-query choice so that rows can set them against each other.
struct RayCase {
    const char* label;
    glm::vec3 direction;
    float maxDistance;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    bool globalTriggers;
    const char* expected; // object name, or nullptr for a miss
    float distance;
};

class RaycastTest : public PhysicsTest {
protected:
    // The front faces lie at 2.5, 4.5, 9.5 and 14 along the ray: half a unit before each box
    // centre, and one radius before the centre of the ball.
    void SetUp() override {
        // Along +z from the origin: a trigger, a wall, a furniture-layer box and a sphere.
        BoxCollider* zone = box("zone", {0, 0, 3});
        zone->setTrigger(true);
        box("wall", {0, 0, 5});
        box("shelf", {0, 0, 10}, glm::vec3(1.0f), kFurnitureLayer);
        sphere("ball", {0, 0, 15}, 1.0f);
    }
};

} // namespace

TEST_F(RaycastTest, NearestHitTable) {
    // Masks hold one bit per layer, so layer 8 is 1 << 8 and a mask of 1 means layer 0 alone.
    const std::uint32_t furniture = 1u << kFurnitureLayer;
    // Rows differ from the first in the field under test. The length limits straddle the trigger's
    // face at 2.5: 2.0 stops short of it and 2.6 gets there. A zero direction and an empty mask
    // count as misses, not errors.
    const RayCase cases[] = {
        {"default sees the trigger first",
         {0, 0, 1},
         Physics::kInfinity,
         Layers::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         true,
         "zone",
         2.5f},
        {"ignoring triggers",
         {0, 0, 1},
         Physics::kInfinity,
         Layers::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         true,
         "wall",
         4.5f},
        {"global setting off",
         {0, 0, 1},
         Physics::kInfinity,
         Layers::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         false,
         "wall",
         4.5f},
        {"override beats setting",
         {0, 0, 1},
         Physics::kInfinity,
         Layers::DefaultRaycastLayers,
         QueryTriggerInteraction::Collide,
         false,
         "zone",
         2.5f},
        {"mask of one layer",
         {0, 0, 1},
         Physics::kInfinity,
         furniture,
         QueryTriggerInteraction::UseGlobal,
         true,
         "shelf",
         9.5f},
        {"too short",
         {0, 0, 1},
         2.0f,
         Layers::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         true,
         nullptr,
         0.0f},
        {"just long enough",
         {0, 0, 1},
         2.6f,
         Layers::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         true,
         "zone",
         2.5f},
        {"unnormalised direction",
         {0, 0, 7},
         Physics::kInfinity,
         Layers::AllLayers,
         QueryTriggerInteraction::Ignore,
         true,
         "wall",
         4.5f},
        {"away from everything",
         {0, 0, -1},
         Physics::kInfinity,
         Layers::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         true,
         nullptr,
         0.0f},
        {"zero direction",
         {0, 0, 0},
         Physics::kInfinity,
         Layers::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         true,
         nullptr,
         0.0f},
        {"empty mask",
         {0, 0, 1},
         Physics::kInfinity,
         0u,
         QueryTriggerInteraction::UseGlobal,
         true,
         nullptr,
         0.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Set anew for each row because the rows share one engine, and a value left from the row
        // before would change the UseGlobal results.
        physics().queriesHitTriggers = c.globalTriggers;
        const std::optional<RaycastHit> hit =
            physics().raycast({0, 0, 0}, c.direction, c.maxDistance, c.mask, c.triggers);
        // A miss is an empty optional, so the field checks below must be skipped for it.
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along +z, so the hit point's z equals the
        // distance. With direction (0, 0, 7) both are still 4.5, which shows that distance is in
        // world units and not in multiples of the direction's length.
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        // The normal points back towards the start of the ray.
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, AllHitsNearestFirst) {
    // The mask takes in layer 8 too, and the triggers argument is left out; the trigger is
    // expected in the result all the same.
    const std::vector<RaycastHit> hits =
        physics().raycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Layers::AllLayers);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "wall", "shelf", "ball"}));
    // Stops the test here if the count is wrong, as the next line indexes the fourth hit.
    ASSERT_EQ(hits.size(), 4u);
    // The ball's centre is at 15 and its radius is 1, so the ray enters at 14.
    EXPECT_NEAR(hits[3].distance, 14.0f, 1e-3f);
}

TEST_F(PhysicsTest, AllHitsAtEqualDistanceComeInCreationOrder) {
    // Two boxes in the same place, and a third created between them elsewhere.
    box("first", {0, 0, 5});
    box("elsewhere", {0, 0, 8});
    box("second", {0, 0, 5});
    // The fronts are at 4.5, 7.5 and 4.5 in creation order. Sorting by distance moves the last box
    // ahead of the middle one, while the tie at 4.5 keeps the older box first.
    const std::vector<RaycastHit> hits = physics().raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "first");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "second");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "elsewhere");
}

TEST_F(PhysicsTest, RaysSkipDisabledInactiveAndIgnoreRaycastColliders) {
    BoxCollider* disabled = box("disabled", {0, 0, 2});
    disabled->setEnabled(false);
    BoxCollider* hidden = box("hidden", {0, 0, 3});
    hidden->gameObject().setActive(false);
    // This box is enabled and active; only its layer keeps it out, because the ray below is cast
    // with the default mask.
    box("ignored", {0, 0, 4}, glm::vec3(1.0f), Layers::IgnoreRaycast);
    box("wall", {0, 0, 6});
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The wall is the farthest of the four, so reaching it proves that the three in front were
    // passed over.
    EXPECT_EQ(hit->collider->gameObject().name(), "wall");

    // Turned back on, they are hit again.
    disabled->setEnabled(true);
    hidden->gameObject().setActive(true);
    hit = physics().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // With its front at 1.5 this box is again the nearest, ahead of the reactivated one at 2.5.
    EXPECT_EQ(hit->collider->gameObject().name(), "disabled");
}

TEST_F(PhysicsTest, QueriesFollowTransformsAndFieldsSetAfterAdding) {
    BoxCollider* c = box("mover", {0, 0, 5});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);
    c->transform().setPosition({0, 0, 8});
    // A moved transform shows in the next query with no frame in between: 8 - 0.5 = 7.5.
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 7.5f, 1e-3f);
    c->setSize(glm::vec3(3.0f));
    // A changed field, unlike a moved transform, is given a frame before the query. Size 3 puts
    // the front at 8 - 1.5 = 6.5.
    engine.runFrame();
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 6.5f, 1e-3f) << "fields show next frame";
    c->setCenter(glm::vec3(0, 0, -1));
    // An explicit sync takes the place of the frame. The centre is now at 8 - 1 = 7, so the front
    // is at 7 - 1.5 = 5.5.
    physics().syncTransforms();
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 5.5f, 1e-3f);
    c->transform().setLocalScale(glm::vec3(2.0f));
    // Scale doubles both the size and the centre offset: the front face is at 8 - 2 - 3.
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 3.0f, 1e-3f);
    c->gameObject().setLayer(kFurnitureLayer);
    // Mask 1 covers layer 0 only. The box has just moved to layer 8, so the ray misses it without
    // a frame or a sync.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1u));
}

TEST_F(PhysicsTest, RaysHitChildCollidersOfBodiesAndMeshes) {
    floor();
    Rigidbody* body = dynamicBox("crate", {0, 5, 0});
    body->setUseGravity(false);
    GameObject* lid = engine.createObject("lid", &body->transform());
    // The lid's centre is at 5 + 1 = 6 and its top at 6.5, which gives 10 - 6.5 = 3.5 for the ray
    // from above.
    lid->transform().setLocalPosition({0, 1, 0});
    lid->setLayer(kFurnitureLayer);
    lid->addComponent<BoxCollider>();

    auto hit = physics().raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "lid");
    // The hit names the child's collider, but the body is the one on its parent.
    EXPECT_EQ(hit->rigidbody(), body);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
    // Leaving out layer 8 lets the ray through the lid to the crate: filtering goes by the layer
    // of the collider's own object, not by the body it belongs to.
    hit = physics().raycast({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, 1u);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "crate");

    GameObject* ramp = engine.createObject("ramp");
    ramp->transform().setPosition({30, 0, 0});
    auto* mesh = ramp->addComponent<MeshCollider>();
    // A flat square of two triangles that share the diagonal from vertex 0 to vertex 2, in the
    // object's local space.
    mesh->setVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    // In the ramp's space the ray comes down at x = 0.2, z = 0.3. That is off the diagonal x = z,
    // so it meets the inside of one triangle and not the shared edge.
    hit = physics().raycast({30.2f, 5, 0.3f}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mesh);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, DamagedMeshIsReportedAndIgnored) {
    // The error is what this test wants, and the fixture's hook would turn it into a failure.
    engine.log().setErrorHook(nullptr);
    GameObject* go = engine.createObject("broken");
    auto* mesh = go->addComponent<MeshCollider>();
    mesh->setVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}});
    // Three vertices allow indices 0 to 2, so 7 points outside the list.
    mesh->setTriangles({0, 1, 7});
    // The ray would pass through the triangle 0, 1, 2 if the mesh had been accepted, so the miss
    // comes from the mesh being left out.
    EXPECT_FALSE(physics().raycast({0.5f, 5, -0.5f}, {0, -1, 0}));
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "broken"));
}

// ---- overlaps ------------------------------------------------------------------------------------------

namespace {

// One overlap query and the names it should find, in the order in which the colliders were
// created. The meaning of the size depends on the shape.
struct OverlapCase {
    const char* label;
    int shape; // 0 sphere, 1 box, 2 axis-aligned bounds
    glm::vec3 center;
    glm::vec3 size; // sphere: x is the radius; boxes: half extents
    float yawDegrees;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> expected;
};

} // namespace

TEST_F(PhysicsTest, OverlapTable) {
    box("a", {0, 0, 0});
    box("b", {3, 0, 0}, glm::vec3(1.0f), kFurnitureLayer);
    BoxCollider* zone = box("zone", {0, 0, 3});
    zone->setTrigger(true);
    sphere("ball", {-3, 0, 0}, 0.5f);

    const std::uint32_t all = Layers::AllLayers;
    const auto global = QueryTriggerInteraction::UseGlobal;
    // Boxes a and b have facing sides at x = 0.5 and x = 2.5, so a sphere at 1.5 is 1 unit from
    // both: radius 1.1 reaches them and 0.9 does not. The same holds along z between a and the
    // trigger. The two spheres have centres 0.9 apart and radii that add up to 1.
    const OverlapCase cases[] = {
        {"sphere inside a", 0, {0, 0, 0}, {0.1f, 0, 0}, 0, all, global, {"a"}},
        {"sphere reaching a and b", 0, {1.5f, 0, 0}, {1.1f, 0, 0}, 0, all, global, {"a", "b"}},
        {"sphere just short of both", 0, {1.5f, 0, 0}, {0.9f, 0, 0}, 0, all, global, {}},
        {"sphere with a layer mask", 0, {1.5f, 0, 0}, {1.1f, 0, 0}, 0, 1u << kFurnitureLayer, global, {"b"}},
        {"sphere meets the trigger", 0, {0, 0, 1.5f}, {1.1f, 0, 0}, 0, all, global, {"a", "zone"}},
        {"sphere ignoring triggers",
         0,
         {0, 0, 1.5f},
         {1.1f, 0, 0},
         0,
         all,
         QueryTriggerInteraction::Ignore,
         {"a"}},
        {"sphere meets a sphere", 0, {-3, 0, 0.9f}, {0.5f, 0, 0}, 0, all, global, {"ball"}},
        {"box between a and b", 1, {1.5f, 0, 0}, {0.4f, 0.4f, 0.4f}, 0, all, global, {}},
        {"long box reaches both", 1, {1.5f, 0, 0}, {1.1f, 0.1f, 0.1f}, 0, all, global, {"a", "b"}},
        {"long box turned away reaches neither", 1, {1.5f, 0, 0}, {1.1f, 0.1f, 0.1f}, 90, all, global, {}},
        {"bounds around everything", 2, {0, 0, 0}, {5, 5, 5}, 0, all, global, {"a", "b", "zone", "ball"}},
        {"bounds without triggers",
         2,
         {0, 0, 0},
         {5, 5, 5},
         0,
         all,
         QueryTriggerInteraction::Ignore,
         {"a", "b", "ball"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Collider*> found;
        if (c.shape == 0) {
            found = physics().overlapSphere(c.center, c.size.x, c.mask, c.triggers);
        } else if (c.shape == 1) {
            // Turning the long box by 90 degrees about y swings its 1.1 arm from x to z. Along x
            // only 0.1 is left, so it spans 1.4 to 1.6 and touches neither neighbour.
            found = physics().overlapBox(c.center, c.size, eulerDegreesToQuat({0, c.yawDegrees, 0}), c.mask,
                                         c.triggers);
        } else {
            // The table holds half extents, so they are doubled into the full size that the bounds
            // are built from.
            found = physics().overlapBounds(Bounds(c.center, c.size * 2.0f), c.mask, c.triggers);
        }
        std::vector<std::string> names;
        for (Collider* f : found)
            names.push_back(f->gameObject().name());
        // Comparing whole vectors also catches a collider reported twice or out of order.
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(PhysicsTest, BoundsFollowTheShapeAndStayReadableWhileDisabled) {
    BoxCollider* c = box("turned", {1, 2, 3}, {2, 1, 2});
    c->transform().setEulerAngles({0, 45, 0});
    c->setEnabled(false);
    const Bounds b = c->bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.center.y, 2.0f, 1e-5f);
    // The half extents in x and z are both 1. Turned by 45 degrees, each adds cos 45 or sin 45 to
    // the reach along x, about 0.707 + 0.707 = 1.414. The height is untouched by a turn about y.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);

    SphereCollider* s = sphere("ball", {0, 0, 0}, 0.5f);
    s->setCenter({0, 1, 0});
    s->transform().setLocalScale({1, 3, 2});
    // The centre offset is scaled per axis, 1 * 3 = 3 in y. The radius must stay the same in every
    // direction, so it takes the largest scale: 0.5 * 3 = 1.5, even along x where the scale is 1.
    EXPECT_NEAR(s->bounds().center.y, 3.0f, 1e-5f);
    EXPECT_NEAR(s->bounds().extents.x, 1.5f, 1e-5f);

    GameObject* go = engine.createObject("pill");
    auto* capsule = go->addComponent<CapsuleCollider>();
    // Direction 2 lays the capsule along z: its long half extent of 1 shows up there, and x has
    // just the radius of 0.5.
    capsule->setDirection(2);
    EXPECT_NEAR(capsule->bounds().extents.z, 1.0f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().extents.x, 0.5f, 1e-5f);
}

// Queries between full syncs bring up to date only what moved: each change must still show at once.
TEST_F(PhysicsTest, CachedQueriesSeeMovedDisabledAndDestroyedCollidersAtOnce) {
    GameObject* shelf = engine.createObject("shelf");
    BoxCollider* c = box("crate", {0, 0, 5});
    c->transform().setParent(&shelf->transform());
    Rigidbody* cart = dynamicBox("cart", {5, 0, 0});
    cart->setKinematic(true);
    // These first two rays record where both boxes start, so that the later answers can be told
    // from stale ones.
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {1, 0, 0})->distance, 4.5f, 1e-3f);

    shelf->transform().setPosition({0, 0, 3});
    // Only the parent was moved. The crate is carried to z = 3 + 5 = 8, and its front to 7.5.
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 7.5f, 1e-3f) << "moved with its parent";
    cart->transform().setPosition({9, 0, 0});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {1, 0, 0})->distance, 8.5f, 1e-3f) << "a kinematic body follows";
    // The overlap query must find the crate at its new place too, and find it once.
    EXPECT_EQ(physics().overlapSphere({0, 0, 8}, 0.2f).size(), 1u);

    c->setEnabled(false);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}));
    c->setEnabled(true);
    // The local z of 1 under a shelf at 3 gives a world z of 4 and a front at 3.5. The move comes
    // right after re-enabling, so both changes must reach the same query.
    c->transform().setLocalPosition({0, 0, 1});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f);
    // Destroying the parent takes the crate with it, so c must not be used after this line.
    engine.destroyImmediate(shelf);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}));
}
