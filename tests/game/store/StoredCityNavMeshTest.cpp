#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshBoxes.h"
#include "engine/navigation/NavMeshBuildKey.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/StoredNavMesh.h"
#include "engine/platform/Files.h"
#include "game/map/store/QVPfCity.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

constexpr const char* kRestore = "the shipped content's navigation mesh is not the stored one: run scripts/store-navmesh "
                                 "and commit data/navmesh";

class StoredCityNavMeshTest : public testsupport::PlaySceneFixture {};

} // namespace

// The play scene loads the city's mesh from data/navmesh, and what is stored there is what a fresh build of
// the shipped city makes, layer for layer.
TEST_F(StoredCityNavMeshTest, ThePlaySceneLoadsTheStoredMeshAndItEqualsAFreshBuild) {
    run->runFrames(2);
    engine::Navigation* nav = engine::Navigation::find(*run);
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->hasNavMesh());
    EXPECT_TRUE(nav->store().lastWasStored()) << kRestore;

    auto* city = run->findFirstObjectOfType<game::QVPfCity>();
    ASSERT_NE(city, nullptr);
    const engine::NavMeshData* data = city->NavMeshData();
    ASSERT_NE(data, nullptr);
    // The city's set is placed at the origin, unturned, as the gameplay task adds it.
    engine::NavMeshGeometry geometry;
    const glm::quat unturned(1.0f, 0.0f, 0.0f, 0.0f);
    for (const engine::NavMeshBox& box : data->walkables)
        geometry.addWalkable(engine::navMeshBoxPlaced(box, glm::vec3(0.0f), unturned));
    for (const engine::NavMeshBox& box : data->obstacles)
        geometry.addObstacle(engine::navMeshBoxPlaced(box, glm::vec3(0.0f), unturned));
    engine::TiledNavMesh fresh;
    std::string error;
    ASSERT_TRUE(fresh.build(geometry, data->settings, error)) << error;

    const std::uint64_t key = engine::NavMeshBuildKey::of(geometry, data->settings);
    const auto bytes = engine::Files::readAllBytes("data/navmesh/" + engine::StoredNavMesh::fileName(key));
    ASSERT_TRUE(bytes) << kRestore;
    std::vector<engine::NavMeshLayerBytes> stored;
    ASSERT_TRUE(engine::StoredNavMesh::decode(*bytes, key, stored, error)) << error << "; " << kRestore;
    EXPECT_TRUE(stored == fresh.storedLayers()) << kRestore;
    quit();
}
