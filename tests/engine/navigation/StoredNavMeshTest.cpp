/*
 * Checks that a navigation mesh stored as bytes comes back identical, and that unusable bytes are
 * refused with an error. The fixture builds one mesh from storeData and keeps its key and layers,
 * which the tests then encode, damage or load. Refusal is tested in three stages: decode looks at
 * the file's bytes, load holds the layers against the geometry, and Navigation falls back to a new
 * build.
 */
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshBuildKey.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/StoredNavMesh.h"
#include "engine/navigation/TiledNavMesh.h"
#include "engine/platform/Files.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <DetourTileCacheBuilder.h>

#include <cstring>
#include <functional>

using namespace engine;

namespace {

// A floor of several tiles with a wall across it and a raised platform, so the mesh has many tiles, a
// static cut and two layers where the platform overhangs nothing.
NavMeshData storeData() {
    NavMeshData data;
    data.walkables.push_back({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 20.0f}});
    data.walkables.push_back({{9.0f, 1.2f, 5.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 6.0f}});
    // The wall spans z from -6 to 6 on a floor that reaches from -10 to 10, so a strip stays open
    // at both ends and a path from one side to the other exists.
    data.obstacles.push_back({{-4.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {0.4f, 2.0f, 12.0f}});
    return data;
}

NavMeshGeometry geometryOf(const NavMeshData& data) {
    NavMeshGeometry geometry;
    for (const NavMeshBox& box : data.walkables)
        geometry.addWalkable(box);
    for (const NavMeshBox& box : data.obstacles)
        geometry.addObstacle(box);
    return geometry;
}

// Every navigation tile's place and bytes (polygons, links, detail, bounding tree), in tile order.
std::vector<std::uint8_t> navTiles(TiledNavMesh& mesh) {
    const dtNavMesh& navMesh = mesh.navMesh();
    std::vector<std::uint8_t> out;
    for (int i = 0; i < navMesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = navMesh.getTile(i);
        // A slot without a header holds no tile. For the others the slot index goes in ahead of
        // the bytes, so the same tile in a different slot makes the results differ.
        if (!tile->header) continue;
        out.push_back(static_cast<std::uint8_t>(i));
        out.insert(out.end(), tile->data, tile->data + tile->dataSize);
    }
    return out;
}

// Closes bytes changed after encoding with a right checksum again, so only the check under test can fail.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> bytes) {
    // The last 8 bytes are the old checksum; the new one covers what is left and is appended
    // lowest byte first. The input must hold at least 8 bytes, or the size would wrap around.
    bytes.resize(bytes.size() - 8);
    const std::uint64_t sum = StoredNavMesh::checksum(bytes);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    return bytes;
}

class StoredNavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        geometry = geometryOf(data);
        // Taken from the same geometry and settings as the build below, so key and layers belong
        // together.
        key = NavMeshBuildKey::of(geometry, data.settings);
        std::string error;
        ASSERT_TRUE(built.build(geometry, data.settings, error)) << error;
        layers = built.storedLayers();
        // The tests below index layers up to 3 and need them to be there.
        ASSERT_GT(layers.size(), 4u);
    }

    NavMeshData data = storeData();
    NavMeshGeometry geometry;
    std::uint64_t key = 0;
    TiledNavMesh built;
    std::vector<NavMeshLayerBytes> layers;
};

} // namespace

TEST_F(StoredNavMeshTest, ALoadedMeshIsTheBuiltOneAndCarvesAlike) {
    std::vector<NavMeshLayerBytes> read;
    std::string error;
    ASSERT_TRUE(StoredNavMesh::decode(StoredNavMesh::encode(key, layers), key, read, error)) << error;
    EXPECT_EQ(read, layers);
    TiledNavMesh loaded;
    ASSERT_TRUE(loaded.load(geometry, data.settings, read, error)) << error;
    EXPECT_EQ(navTiles(loaded), navTiles(built));
    // A loaded mesh hands out the same layers it was given, so storing it again would change
    // nothing.
    EXPECT_EQ(loaded.storedLayers(), layers);

    // Carving rebuilds tiles from the layers: the same cut, put in and taken out, leaves the same tiles.
    const CarveBox box{{2.0f, 0.5f, 3.0f}, {1.5f, 1.0f, 0.8f}, 0.6f};
    // The returned pieces identify the cut for removeCarve. Both meshes are flushed after each
    // change, so that pending rebuilds are done before their tiles are compared.
    const auto builtPieces = built.addCarve(box);
    const auto loadedPieces = loaded.addCarve(box);
    built.flush();
    loaded.flush();
    EXPECT_EQ(navTiles(loaded), navTiles(built));
    built.removeCarve(builtPieces);
    loaded.removeCarve(loadedPieces);
    built.flush();
    loaded.flush();
    EXPECT_EQ(navTiles(loaded), navTiles(built));
}

TEST_F(StoredNavMeshTest, AFileThatIsNotWholeOrForOtherContentIsRefused) {
    const std::vector<std::uint8_t> good = StoredNavMesh::encode(key, layers);
    // Each entry damages the bytes or the wanted key. Where the fault lies in a field, the comma
    // expression first changes the byte in place and then hands the whole vector to resealed, so
    // the checksum matches and the field's own check has to catch it.
    const std::vector<std::pair<const char*, std::function<void(std::vector<std::uint8_t>&, std::uint64_t&)>>>
        damages = {
            {"empty", [](auto& b, auto&) { b.clear(); }},
            {"cut short", [](auto& b, auto&) { b.resize(b.size() / 2); }},
            {"a byte flipped", [](auto& b, auto&) { b[b.size() / 3] ^= 0x10; }},
            {"other content", [](auto&, auto& k) { ++k; }},
            {"other magic", [](auto& b, auto&) { b = resealed((b[0] = 'X', b)); }},
            {"a newer format", [](auto& b, auto&) { b = resealed((b[4] = 9, b)); }},
            {"a huge layer count", [](auto& b, auto&) { b = resealed((b[19] = 0x7f, b)); }},
            {"a layer longer than the file", [](auto& b, auto&) { b = resealed((b[23] = 0x7f, b)); }},
            {"bytes after the last layer", [](auto& b, auto&) {
                 // The zeros go in front of the 8 checksum bytes, directly after the last layer;
                 // resealed then replaces the old sum with one that covers them.
                 b.insert(b.end() - 8, 3, 0);
                 b = resealed(b);
             }},
        };
    for (const auto& [what, damage] : damages) {
        // Fresh copies for each case, so that damages do not add up.
        std::vector<std::uint8_t> bytes = good;
        std::uint64_t wanted = key;
        damage(bytes, wanted);
        std::vector<NavMeshLayerBytes> read;
        std::string error;
        EXPECT_FALSE(StoredNavMesh::decode(bytes, wanted, read, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        // A refusal must not hand out layers that were read before the fault was found.
        EXPECT_TRUE(read.empty()) << what;
    }
}

// What passes the file's checks may still not be a layer of this mesh: such a load fails and says so.
TEST_F(StoredNavMeshTest, LayersThatDoNotFitTheMeshAreRefused) {
    // Looks at the layer's own bytes as Detour's header, so an assignment through it changes the
    // layer in place.
    const auto header = [](NavMeshLayerBytes& layer) { return reinterpret_cast<dtTileCacheLayerHeader*>(layer.data()); };
    // These go straight to load, without encode and decode in between. The last two leave each
    // layer whole in itself: a swap shows that the order counts, and a copy that no layer may come
    // twice.
    const std::vector<std::pair<const char*, std::function<void(std::vector<NavMeshLayerBytes>&)>>> lies = {
        {"a tile off the grid", [&](auto& l) { header(l[1])->tx = 99; }},
        {"a negative layer", [&](auto& l) { header(l[1])->tlayer = -1; }},
        {"a wrong magic", [&](auto& l) { header(l[0])->magic = 0; }},
        {"a wider layer", [&](auto& l) { header(l[2])->width = 200; }},
        {"a sub-region past the grid", [&](auto& l) { header(l[2])->maxx = 255; }},
        {"bounds far away", [&](auto& l) { header(l[2])->bmax[1] = 1e9f; }},
        {"a grid cut short", [](auto& l) { l[3].pop_back(); }},
        {"a header cut short", [](auto& l) { l[3].resize(10); }},
        {"two layers swapped", [](auto& l) { std::swap(l[1], l[2]); }},
        {"a layer twice", [](auto& l) { l[2] = l[1]; }},
    };
    for (const auto& [what, lie] : lies) {
        std::vector<NavMeshLayerBytes> bad = layers;
        lie(bad);
        TiledNavMesh mesh;
        std::string error;
        EXPECT_FALSE(mesh.load(geometry, data.settings, bad, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

// The run's navigation loads the mesh stored for its content, builds afresh (and says so once) when
// there is none, and warns and builds afresh past a damaged one.
TEST_F(StoredNavMeshTest, NavigationLoadsWhatIsStoredAndBuildsPastAMissingOrDamagedFile) {
    const std::filesystem::path dataFolder = testsupport::freshTestFolder("navstore_");
    const std::filesystem::path file = dataFolder / "navmesh" / StoredNavMesh::fileName(key);
    // Each run has an engine of its own on the same data folder, so what passes from one run to
    // the next is the stored file alone.
    const auto run = [&](bool writing, const std::function<void(Engine&, Navigation&)>& check) {
        EngineSettings settings;
        settings.echoLog = false;
        settings.dataPath = dataFolder.string();
        Engine e(settings);
        Navigation& nav = Navigation::of(e);
        // Set before the data is added, because the mesh is expected to exist as soon as it has
        // been.
        nav.store().setWriting(writing);
        nav.addNavMeshData(data);
        nav.addNavMeshData(data, {0.0f, 0.0f, 40.0f}); // a second set in the same mesh: the key covers both
        // A failure here leaves the lambda only; the test itself goes on after the run.
        ASSERT_TRUE(nav.hasNavMesh());
        check(e, nav);
    };
    run(true, [&](Engine& e, Navigation& nav) {
        EXPECT_FALSE(nav.store().lastWasStored());
        EXPECT_TRUE(e.log().contains(LogLevel::Info, "no stored navigation mesh"));
        // Forces a second build within the same run, which should now find the file the first one
        // wrote.
        nav.markDirty();
        nav.update();
        EXPECT_TRUE(nav.store().lastWasStored()) << "the mesh just stored loads on the next build";
    });
    std::vector<std::filesystem::path> stored;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "navmesh"))
        stored.push_back(entry.path());
    // One file for two added sets: no mesh of the first set alone was stored on the way.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored.front(), file) << "the two sets' key is not one set's";

    run(false, [&](Engine& e, Navigation& nav) {
        EXPECT_TRUE(nav.store().lastWasStored());
        EXPECT_EQ(e.log().count(LogLevel::Warning), 0);
    });
    auto bytes = *Files::readAllBytes(stored.front().string());
    // XOR with 1 is certain to change the byte. The file keeps its name, so it is still found by
    // its key and has to be refused for its content.
    bytes[bytes.size() / 2] ^= 0x01;
    ASSERT_TRUE(Files::writeAllBytesInPlace(stored.front().string(), bytes));
    run(false, [&](Engine& e, Navigation& nav) {
        EXPECT_FALSE(nav.store().lastWasStored());
        EXPECT_TRUE(e.log().contains(LogLevel::Warning, "was not used"));
        // The mesh built in place of the damaged file must be usable: this path has to get round
        // the wall at x = -4.
        NavMeshPath path;
        EXPECT_TRUE(nav.calculatePath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, path));
    });
    std::filesystem::remove_all(dataFolder);
}
