/*
 * Feeds extreme settings and floor boxes to the navigation build and expects a refusal with a
 * reason. One table of cases serves two ways in: directly through TiledNavMesh::build, and as JSON
 * through loadDocument, where the error must also name the document and the field. A last test
 * holds the limits from the other side, with ordinary settings and a large store floor that must
 * pass.
 */
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/TiledNavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One bad value. apply changes either the settings or the floor and leaves the other alone, so
// that a refusal can be traced to a single cause.
struct Hostile {
    const char* what;
    std::function<void(NavMeshBuildSettings&, NavMeshBox&)> apply;
    // Null where JSON has no way to write the value, as with NaN; the document test skips those
    // cases.
    const char* json; // the same value (or the nearest a document can hold) as a document says it
};

// Each case once made the build cast far beyond int, overflow its tile count, hand Recast a grid it reads
// outside of, or run for hours.
const Hostile kHostile[] = {
    {"a tiny cell", [](auto& s, auto&) { s.cellSize = 1e-30f; }, R"({"settings": {"cellSize": 1e-30}})"},
    {"a zero cell", [](auto& s, auto&) { s.cellSize = 0.0f; }, R"({"settings": {"cellSize": 0}})"},
    {"an infinite cell", [](auto& s, auto&) { s.cellSize = kInf; }, R"({"settings": {"cellSize": 3e38}})"},
    {"an undefined cell", [](auto& s, auto&) { s.cellSize = kNaN; }, nullptr},
    {"a tiny cell height", [](auto& s, auto&) { s.cellHeight = 1e-30f; },
     R"({"settings": {"cellHeight": 1e-30}})"},
    {"a huge agent", [](auto& s, auto&) { s.agentRadius = 1e30f; }, R"({"settings": {"agentRadius": 1e30}})"},
    {"an infinite agent", [](auto& s, auto&) { s.agentRadius = kInf; }, nullptr},
    {"a negative agent", [](auto& s, auto&) { s.agentRadius = -1.0f; },
     R"({"settings": {"agentRadius": -1}})"},
    {"a tall agent", [](auto& s, auto&) { s.agentHeight = 1e9f; }, R"({"settings": {"agentHeight": 1e9}})"},
    {"a high step", [](auto& s, auto&) { s.maxStepHeight = kInf; },
     R"({"settings": {"maxStepHeight": 3e38}})"},
    {"a slope past upright", [](auto& s, auto&) { s.maxSlope = 1e6f; }, R"({"settings": {"maxSlope": 1e6}})"},
    {"a tile of no cells", [](auto& s, auto&) { s.tileSize = 0; }, R"({"settings": {"tileSize": 0}})"},
    {"a tile past a byte", [](auto& s, auto&) { s.tileSize = 1 << 30; },
     R"({"settings": {"tileSize": 1073741824}})"},
    {"a huge floor",
     [](auto&, auto& b) {
         b.size = {1e5f, 0.0f, 1e5f};
     },
     R"({"walkables": [{"size": [100000, 0, 100000]}]})"},
    {"a floor of many tiles",
     [](auto&, auto& b) {
         b.size = {5000.0f, 0.0f, 5000.0f};
     },
     R"({"walkables": [{"size": [5000, 0, 5000]}]})"},
    {"a far floor",
     [](auto&, auto& b) {
         b.position = {3e38f, 0.0f, 0.0f};
     },
     R"({"walkables": [{"position": [3e38, 0, 0], "size": [10, 0, 10]}]})"},
    {"an infinite floor",
     [](auto&, auto& b) {
         b.size = {kInf, 0.0f, 10.0f};
     },
     nullptr},
    {"an undefined floor", [](auto&, auto& b) { b.position.y = kNaN; }, nullptr},
};

// Carries a navigation data set, as a city template does.
class NavDataHolder : public Component {
public:
    NavMeshData data;
    static void describe(FieldList<NavDataHolder>& fields) { fields.field("data", &NavDataHolder::data); }
};

} // namespace

TEST(NavMeshLimits, EveryHostileSettingOrWalkableIsRefusedBeforeRecastIsCalled) {
    for (const Hostile& c : kHostile) {
        NavMeshBuildSettings settings;
        NavMeshBox floor;
        // A plain 20 by 10 m floor, set before apply runs, so that the case's own value is the one
        // thing wrong. Cases about the floor overwrite part of it.
        floor.size = {20.0f, 0.0f, 10.0f};
        c.apply(settings, floor);
        NavMeshGeometry geometry;
        geometry.addWalkable(floor);
        TiledNavMesh mesh;
        std::string error;
        EXPECT_FALSE(mesh.build(geometry, settings, error)) << c.what;
        // A refusal without a reason counts as a failure too, since the text is what a caller has
        // to show.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(NavMeshLimits, AHostileValueInADocumentFailsItNamingTheDocumentAndField) {
    EngineSettings settings;
    settings.echoLog = false;
    Engine engine(settings);
    ComponentRegistry::of(engine).add<NavDataHolder>("NavDataHolder");
    for (const Hostile& c : kHostile) {
        // A null pointer must not reach the parser.
        if (!c.json) continue;
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "City", "components": [
            {"type": "NavDataHolder", "fields": {}}]}]})");
        nlohmann::json data = nlohmann::json::parse(c.json);
        // Cases that change a setting bring no floor, so they get a good one; otherwise the load
        // might fail for want of a floor and not because of the setting. Cases that bring their
        // own walkables keep them.
        if (!data.contains("walkables"))
            data["walkables"] = nlohmann::json::parse(R"([{"size": [20, 0, 10]}])");
        document["objects"][0]["components"][0]["fields"]["data"] = data;
        DocumentResult result = loadDocument(engine, document, "Prefabs/City");
        // Asserted rather than expected, because the lines below read result.error, which is there
        // just when the load failed.
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error->document, "Prefabs/City") << c.what;
        EXPECT_NE(result.error->field.find("data"), std::string::npos)
            << c.what << ": " << result.error->text();
    }
}

TEST(NavMeshLimits, TheShippedSettingsAndTheDefaultsPass) {
    // Fields not set here, such as the cell size, keep their defaults, so this checks the mix of
    // both.
    NavMeshBuildSettings shipped;
    shipped.agentRadius = 0.3f;
    shipped.agentHeight = 1.8f;
    shipped.maxStepHeight = 0.3f;
    shipped.maxSlope = 30.0f;
    shipped.cellHeight = 0.05f;
    std::string error;
    EXPECT_TRUE(NavMeshLimits::checkSettings(shipped, error)) << error;
    EXPECT_TRUE(NavMeshLimits::checkSettings(NavMeshBuildSettings{}, error)) << error;
    NavMeshData floorOfAStore;
    NavMeshBox floor;
    // 200 by 200 m has to pass, while the 5000 by 5000 m floor in the table is refused: a tighter
    // limit on size must stay above the first.
    floor.size = {200.0f, 0.0f, 200.0f};
    floorOfAStore.walkables.push_back(floor);
    EXPECT_TRUE(NavMeshLimits::checkData(floorOfAStore, error)) << error;
}
