/*
 * Takes navigation data from a JSON document to a working mesh: the document is loaded as a
 * template, the template is instantiated, and the component on the copy hands its data to
 * Navigation. The component type has to be registered before loading, because the document refers
 * to it by name. A second test checks that a malformed box fails the load with an error that leads
 * to the field.
 */
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "engine/navigation/Navigation.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Carries a navigation data set, as a city or a level map does, and adds it where it stands.
class NavDataCarrier : public Component {
public:
    NavMeshData data;
    NavMeshDataInstance added;

    // Ties the key "data" in a component's "fields" to the member, which is how the loader fills
    // it.
    static void describe(FieldList<NavDataCarrier>& fields) { fields.field("data", &NavDataCarrier::data); }
    void addToNavigation() {
        added = Navigation::of(engine()).addNavMeshData(data, transform().position(), transform().rotation());
    }
};

// The map stands at x = 100, and its boxes are given relative to it: the floor covers x from 95 to
// 105, and the obstacle, turned by 45 degrees, is centred at x = 102.
const char* kDocument = R"({"objects": [{"name": "Map", "position": [100, 0, 0], "components": [
    {"type": "NavDataCarrier", "fields": {"data": {
        "settings": {"agentRadius": 0.25, "cellSize": 0.1},
        "walkables": [{"position": [0, 0, 0], "size": [10, 0, 10]}],
        "obstacles": [{"position": [2, 0.5, 0], "rotation": [0, 45, 0], "size": [2, 1, 2]}]}}}]}]})";

} // namespace

TEST(NavMeshDataDocumentTest, ATemplateCarriesADataSetThatBuildsAMesh) {
    EngineSettings settings;
    settings.echoLog = false;
    Engine engine(settings);
    ComponentRegistry::of(engine).add<NavDataCarrier>("NavDataCarrier");
    DocumentResult result = loadDocument(engine, nlohmann::json::parse(kDocument), "map");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* copy = Resources::of(engine).instantiate(*result.roots[0].get());
    // Asserted, as the lines below use the copy; the sizes are asserted for the same reason before
    // element 0 is read.
    ASSERT_NE(copy, nullptr);

    auto* carrier = copy->getComponent<NavDataCarrier>();
    ASSERT_EQ(carrier->data.walkables.size(), 1u);
    ASSERT_EQ(carrier->data.obstacles.size(), 1u);
    EXPECT_FLOAT_EQ(carrier->data.settings.agentRadius, 0.25f);
    EXPECT_EQ(carrier->data.walkables[0].size, glm::vec3(10, 0, 10));

    carrier->addToNavigation();
    Navigation& nav = Navigation::of(engine);
    EXPECT_TRUE(nav.isValid(carrier->added));
    EXPECT_TRUE(nav.isOnNavMesh({98, 0, 3})) << "the floor, placed where its carrier stands";
    EXPECT_FALSE(nav.isOnNavMesh({102, 0, 0})) << "the obstacle cut its hole";
    // The origin would be on the floor if the carrier's position were left out, so this shows that
    // the data really was moved.
    EXPECT_FALSE(nav.isOnNavMesh({0, 0, 0}));
}

TEST(NavMeshDataDocumentTest, ABoxOfTheWrongShapeNamesItsField) {
    EngineSettings settings;
    settings.echoLog = false;
    Engine engine(settings);
    ComponentRegistry::of(engine).add<NavDataCarrier>("NavDataCarrier");
    DocumentResult result = loadDocument(
        engine,
        nlohmann::json::parse(R"({"objects": [{"name": "Map", "components": [{"type": "NavDataCarrier",
            "fields": {"data": {"walkables": [{"size": [10, 0]}]}}}]}]})"),
        "map");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error->field.find("walkables[0].size"), std::string::npos) << result.error->text();
}
