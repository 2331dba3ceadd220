/*
 * Checks the queries on the navigation mesh and what goes into it: surfaces with their children,
 * static and carving boxes, and data sets added by hand. The mesh is built when a query first
 * needs it, so boxes and settings changed before that query are part of the build. Later changes
 * to carving boxes show in the next query without a frame being run, whereas the tests run a frame
 * after destroying an owner or loading a scene. The last test builds a mesh directly and compares
 * its bytes across worker counts.
 */
#include "StoreScene.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/TiledNavMesh.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using namespace engine;
using navtest::StoreScene;

namespace {

class NavigationTest : public StoreScene {};

} // namespace

TEST_F(NavigationTest, NoMeshAnswersNothing) {
    NavMeshPath path;
    EXPECT_FALSE(nav().hasNavMesh());
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 5.0f));
    EXPECT_FALSE(nav().isOnNavMesh({0, 0, 0}));
    EXPECT_FALSE(nav().calculatePath({0, 0, 0}, {1, 0, 0}, path));
    // A failed query still sets the status, so a path object that is used again can't pass for a
    // good one.
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST_F(NavigationTest, NearestPointWithinRadius) {
    makeStore();
    // The table covers x from 4 to 6, and with the agent radius the hole reaches from 3.5 to 6.5.
    // From its centre the nearest mesh is therefore 1.5 m away: a radius of 0.5 finds nothing, one
    // of 2 does.
    makeBox({5, 0.4f, 0}, {2, 0.8f, 2}, false);

    auto above = nav().samplePosition({0, 1, 0}, 1.5f);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->x, 0.0f, 1e-3f);
    EXPECT_NEAR(above->y, 0.0f, 0.02f);
    EXPECT_NEAR(above->z, 0.0f, 1e-3f);

    // The mesh keeps the agent radius (0.5) from the floor's edge at x = 15.
    auto nearEdge = nav().samplePosition({15.5f, 0, 0}, 1.5f);
    ASSERT_TRUE(nearEdge);
    EXPECT_NEAR(nearEdge->x, 14.5f, 0.11f);

    EXPECT_FALSE(nav().samplePosition({0, 3, 0}, 1.0f)) << "too high above the floor";
    EXPECT_FALSE(nav().samplePosition({20, 0, 0}, 1.0f)) << "beyond the floor";
    EXPECT_FALSE(nav().samplePosition({5, 0, 0}, 0.5f)) << "under the table";
    EXPECT_TRUE(nav().samplePosition({5, 0, 0}, 2.0f)) << "beside the table";
}

TEST_F(NavigationTest, IsOnNavMesh) {
    makeStore();
    makeBox({5, 0.4f, 0}, {2, 0.8f, 2}, false);
    EXPECT_TRUE(nav().isOnNavMesh({0, 0, 0}));
    // A small height difference such as 0.1 still counts as on the mesh; the full metre below does
    // not.
    EXPECT_TRUE(nav().isOnNavMesh({-10, 0.1f, 8}));
    EXPECT_FALSE(nav().isOnNavMesh({0, 1.0f, 0})) << "above the floor";
    EXPECT_FALSE(nav().isOnNavMesh({5, 0, 0})) << "under the table";
    EXPECT_FALSE(nav().isOnNavMesh({14.9f, 0, 0})) << "closer to the edge than the agent radius";
    EXPECT_FALSE(nav().isOnNavMesh({40, 0, 0}));
}

TEST_F(NavigationTest, PathBendsAroundStaticTable) {
    makeStore();
    const glm::vec3 table{0, 0.4f, 0};
    const glm::vec3 tableSize{4, 0.8f, 4};
    makeBox(table, tableSize, false);

    NavMeshPath path;
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start, end and at least one bend between them. Two corners would be a straight line through
    // the table.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -8.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 8.0f, 1e-3f);
    EXPECT_GT(path.length(), 16.5f);
    // Corners keep the agent radius (0.5) from the table, less the mesh's rounding.
    for (const auto& c : path.corners)
        EXPECT_GT(distanceToFootprint(c, table, tableSize), 0.4f) << c.x << "," << c.z;
}

TEST_F(NavigationTest, PathEndpointOffMeshFails) {
    makeStore();
    NavMeshPath path;
    // A target 45 m off the floor fails outright and leaves no corners. That differs from a target
    // on the mesh behind a wall, which gives a partial path.
    EXPECT_FALSE(nav().calculatePath({-8, 0, 0}, {60, 0, 0}, path));
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavigationTest, SwitchingCarvingObstacleBlocksAndFreesPath) {
    makeStore();
    // 22 m deep on a floor of 20 m, so that no way round is left once the wall carves.
    NavMeshObstacleBox* wall = makeBox({0, 1, 0}, {1, 2, 22}, true);
    wall->setEnabled(false);

    NavMeshPath path;
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    wall->setEnabled(true);
    // calculatePath returns true for a partial path as well, so callers that need to reach the
    // target have to look at the status.
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, -0.9f) << "the path ends before the wall and its agent margin";
    EXPECT_FALSE(nav().isOnNavMesh({0, 0, 0}));

    // The second way to lift the cut: the whole object is switched off while the component itself
    // stays enabled.
    wall->gameObject().setActive(false);
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
}

TEST_F(NavigationTest, CarvingFollowsTheObstacleAndItsTurn) {
    makeStore();
    // A long thin wall along the diagonal x = z: turned 45 degrees about the vertical axis.
    NavMeshObstacleBox* wall = makeBox({0, 1, 0}, {0.4f, 2, 40}, true, 45.0f);
    NavMeshPath path;
    // x - z is -8 at the start and 8 at this target, so the wall lies between them; for the target
    // (0, 8) further down it is -8 at both ends. Were the wall turned the other way, along x = -z,
    // the two results would swap.
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {0, 0, -8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial) << "the two points lie on either side of x = z";
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {0, 0, 8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    // Moved out of the way, the cut moves with it.
    wall->transform().setPosition({0, 1, 40});
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {0, 0, -8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
}

TEST_F(NavigationTest, CarveFlagSetAfterAddComponentApplies) {
    makeStore();
    NavMeshPath path;
    // This first query makes the mesh get built before the wall exists, which the check on the
    // static box depends on.
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    NavMeshObstacleBox* wall = makeBox({0, 1, 0}, {1, 2, 22}, false);
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << "a static box added after the build cuts nothing";
    // A plain field write with no call to announce it; the next query has to pick up the change by
    // itself.
    wall->carve = true;
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
}

TEST_F(NavigationTest, SurfaceReadsChildrenAddedAfterIt) {
    GameObject* root = engine.createObject("Level");
    // Added before its floor exists, so the surface has to collect its children when the mesh is
    // built and not when it is added.
    root->addComponent<NavMeshSurface>();
    GameObject* floor = engine.createObject("Floor", &root->transform());
    floor->transform().setPosition({50, 1, 0});
    floor->transform().setLocalScale({2, 1, 2});
    floor->addComponent<NavMeshWalkable>()->size = {5, 0, 5};
    // 5 x 5 scaled by 2: x from 45 to 55, eroded by the radius.
    EXPECT_TRUE(nav().isOnNavMesh({54.4f, 1, 0}));
    EXPECT_FALSE(nav().isOnNavMesh({56, 1, 0}));
}

TEST_F(NavigationTest, DataSetAtPositionAndRotation) {
    NavMeshData data;
    // A box is position, rotation and size; the quaternion takes w first, so {1, 0, 0, 0} is no
    // rotation.
    data.walkables.push_back({{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 2}});
    GameObject* owner = engine.createObject("Task");
    const glm::quat quarterTurn = eulerDegreesToQuat({0, 90, 0});
    const NavMeshDataInstance instance = nav().addNavMeshData(data, {100, 0, 0}, quarterTurn, owner);
    EXPECT_TRUE(nav().isValid(instance));
    // The 10 x 2 strip now runs along z.
    EXPECT_TRUE(nav().isOnNavMesh({100, 0, 4}));
    // Without the quarter turn the strip would cover x from 95 to 105 and this point would be on
    // it, so the rotation must have been applied.
    EXPECT_FALSE(nav().isOnNavMesh({104, 0, 0}));

    EXPECT_TRUE(nav().removeNavMeshData(instance));
    EXPECT_FALSE(nav().isValid(instance));
    // Removing twice is harmless: the handle is no longer valid, and the call says so by returning
    // false.
    EXPECT_FALSE(nav().removeNavMeshData(instance));
    EXPECT_FALSE(nav().hasNavMesh());
}

TEST_F(NavigationTest, DataSetDroppedWithItsOwner) {
    NavMeshData data;
    data.walkables.push_back({{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}});
    GameObject* owner = engine.createObject("Task");
    const NavMeshDataInstance instance = nav().addNavMeshData(data, {}, {1, 0, 0, 0}, owner);
    // Makes sure that the mesh is there first, so that its absence below comes from the owner's
    // end.
    ASSERT_TRUE(nav().isOnNavMesh({0, 0, 0}));

    engine.destroy(owner);
    engine.runFrame();
    EXPECT_FALSE(nav().isValid(instance));
    EXPECT_EQ(nav().dataSetCount(), 0);
    EXPECT_FALSE(nav().hasNavMesh());
}

TEST_F(NavigationTest, SceneReloadDoesNotStackMeshes) {
    // Each load of the scene adds the same data set, owned by the scene's task object.
    NavMeshData data;
    data.walkables.push_back({{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}});
    engine.scenes().registerScene("play", [&data](Engine& e) {
        GameObject* task = e.createObject("Task");
        Navigation::of(e).addNavMeshData(data, {}, {1, 0, 0, 0}, task);
        return true;
    });
    ASSERT_TRUE(engine.scenes().openNow("play"));
    // The opening and three loads add the set four times. Each load drops the previous task object
    // and with it its set, so one remains.
    for (int load = 0; load < 3; ++load) {
        engine.scenes().loadScene("play");
        engine.runFrame();
    }
    EXPECT_EQ(nav().dataSetCount(), 1);
}

TEST_F(NavigationTest, RemoveAllIncludesSurfaces) {
    makeStore();
    NavMeshData data;
    data.walkables.push_back({{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}});
    // Added without an owner and 100 m away from the store, so that each point asked about belongs
    // to one set alone.
    nav().addNavMeshData(data, {100, 0, 0});
    ASSERT_TRUE(nav().isOnNavMesh({0, 0, 0}));
    ASSERT_TRUE(nav().isOnNavMesh({100, 0, 0}));

    nav().removeAllNavMeshData();
    EXPECT_FALSE(nav().hasNavMesh());
    EXPECT_FALSE(nav().isValid(surface->instance()));

    // The surface can be built again although its earlier instance was removed. The set at x = 100
    // stays gone, because nothing adds it back.
    surface->BuildNavMesh();
    EXPECT_TRUE(nav().isOnNavMesh({0, 0, 0}));
    EXPECT_FALSE(nav().isOnNavMesh({100, 0, 0}));
}

TEST_F(NavigationTest, DestroyedSurfaceLeavesTheMesh) {
    makeStore();
    ASSERT_TRUE(nav().hasNavMesh());
    engine.destroy(store);
    engine.runFrame();
    EXPECT_FALSE(nav().hasNavMesh());
}

TEST_F(NavigationTest, BadSettingsBuildNoMeshAndSayWhy) {
    makeStore();
    // Changed before the first query, so the mesh has not been built yet and hasNavMesh below is
    // what runs into the zero.
    surface->settings.cellSize = 0.0f;
    EXPECT_FALSE(nav().hasNavMesh());
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "no navigation mesh was built"));
}

// The tiles are rasterised side by side; the mesh must come out as a single thread builds it, byte for
// byte, or paths (and everything agents do) would depend on the machine's cores.
TEST(TiledNavMeshBuild, TheMeshIsTheSameWhateverTheWorkerCount) {
    NavMeshGeometry geometry;
    NavMeshBox floor;
    floor.size = {30.0f, 0.0f, 20.0f};
    geometry.addWalkable(floor);
    // Six tables at x from -12 to 10.5, alternating between z = -4 and 3 and turned by 0 to 75
    // degrees, so that the tiles differ from one another.
    for (int i = 0; i < 6; ++i) {
        NavMeshBox table;
        table.position = {-12.0f + 4.5f * static_cast<float>(i), 0.5f, (i % 2 ? 3.0f : -4.0f)};
        table.rotation = glm::angleAxis(glm::radians(15.0f * static_cast<float>(i)), glm::vec3(0, 1, 0));
        table.size = {1.5f, 1.0f, 2.5f};
        geometry.addObstacle(table);
    }
    const auto tilesOf = [&](int workers) {
        auto mesh = std::make_unique<TiledNavMesh>();
        std::string error;
        EXPECT_TRUE(mesh->build(geometry, NavMeshBuildSettings{}, error, workers)) << error;
        // The bytes are copied out because the mesh, which the tile pointers belong to, is gone
        // when the lambda returns.
        std::vector<std::vector<unsigned char>> tiles;
        const dtNavMesh& detour = mesh->navMesh();
        for (int i = 0; i < detour.getMaxTiles(); ++i) {
            const dtMeshTile* tile = detour.getTile(i);
            // The tile table can have unused slots, which have no header and are left out. The
            // order of the slots is kept, so tiles in a different order fail the comparison as
            // well.
            if (tile && tile->header) tiles.emplace_back(tile->data, tile->data + tile->dataSize);
        }
        return tiles;
    };
    const auto single = tilesOf(1);
    // With just a tile or two there would be little to share out among the workers, and the
    // comparison would prove nothing.
    EXPECT_GT(single.size(), 4u);
    EXPECT_EQ(tilesOf(4), single);
    EXPECT_EQ(tilesOf(3), single);
}
