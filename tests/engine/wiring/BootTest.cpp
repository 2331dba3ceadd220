/*
 * Checks what booting an engine from a data folder leaves behind: layer names, registered
 * component types and documents that can use them. The fixture tests use an engine that is already
 * set up, while the two boot data tests build their own with another data path and call the boot
 * themselves. Together they tell apart a damaged data file, which fails the boot, and an absent
 * folder, which does not.
 */
#include "engine/data/Boot.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/framework/util/UtilScaleToMeter.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class BootTest : public testsupport::EngineTest {};

TEST_F(BootTest, TheDataFolderNamesTheGameLayers) {
    const Layers& layers = engine().layers();
    EXPECT_EQ(layers.indexOf("Default"), 0);
    EXPECT_EQ(layers.indexOf("Ignore Raycast"), 2);
    EXPECT_EQ(layers.indexOf("Water"), 4);
    EXPECT_EQ(layers.indexOf("UI"), 5);
    for (const char* name : {"LayerTouchByDrag", "LayerInteractable", "LayerContainerBox", "LayerObstacle",
                             "LayerFurnitureInstallable"}) {
        // The game's layers must come after UI at 5 and stay below 24, so 6 to 23 is the allowed
        // range.
        const int index = layers.indexOf(name);
        EXPECT_GT(index, 5) << name;
        EXPECT_LT(index, 24) << name << " must lie in the interactable masks' default layers 0-23";
    }
}

TEST_F(BootTest, EveryTestEngineKnowsTheEngineAndGameComponents) {
    const ComponentRegistry& registry = ComponentRegistry::of(engine());
    for (const char* name : {"BoxCollider", "Rigidbody", "Camera", "AudioSource", "UtilComponentFinder",
                             "UtilCollisionDetector", "UtilParticleCollisionDetector", "UtilScaleToMeter"})
        EXPECT_TRUE(registry.contains(name)) << name;
}

TEST_F(BootTest, FrameworkComponentsLoadWithTheirFields) {
    // Hitbox refers by name to the object that contains it, so the reference has to resolve within
    // the document being loaded.
    const DocumentResult result = loadDocument(engine(), nlohmann::json::parse(R"({"objects": [
        {"name": "Machine", "scale": [0.5, 0.5, 0.5], "components": [
            {"type": "UtilScaleToMeter", "fields": {"_size": [2, 1, 1]}}],
         "children": [{"name": "Hitbox", "components": [
            {"type": "BoxCollider"},
            {"type": "UtilComponentFinder", "fields": {"_delegator": {"ref": "Machine"}}}]}]}]})"),
                                               "inline");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* machine = engine().find("Machine");
    GameObject* hitbox = engine().find("Machine/Hitbox");
    EXPECT_EQ(hitbox->getComponent<game::UtilComponentFinder>()->Delegator(), machine);
    engine().runFrame();
    // The scale is multiplied by _size axis by axis during the first frame: 0.5 * 2 = 1 on x, and
    // 0.5 * 1 = 0.5 on y and z.
    EXPECT_EQ(machine->transform().localScale(), glm::vec3(1.0f, 0.5f, 0.5f));
}

TEST(BootDataTest, ADamagedLayerTableFailsTheBootAndKeepsTheBuiltInNames) {
    const auto folder = std::filesystem::temp_directory_path() / "pizzeria_boot_damaged_layers";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // boot reads it. The text is valid JSON, but the layers are numbers where names belong.
    std::ofstream(folder / "layers.json") << R"({"layers": [1, 2]})";
    EngineSettings settings = testsupport::EngineTest::defaultSettings();
    settings.dataPath = folder.string();
    Engine e(settings);
    // The failure is reported by the return value and the log, not by stopping halfway.
    EXPECT_FALSE(bootData(e));
    EXPECT_TRUE(e.log().contains(LogLevel::Error, "layers.json"));
    EXPECT_EQ(e.layers().indexOf("UI"), 5);
    EXPECT_TRUE(ComponentRegistry::of(e).contains("Camera")) << "the rest of the boot still happens";
    std::filesystem::remove_all(folder);
}

TEST(BootDataTest, AMissingDataFolderKeepsTheDefaults) {
    EngineSettings settings = testsupport::EngineTest::defaultSettings();
    settings.dataPath = (std::filesystem::temp_directory_path() / "pizzeria_no_such_data").string();
    Engine e(settings);
    // A folder that does not exist counts as having nothing to override, so the boot succeeds
    // without logging an error.
    EXPECT_TRUE(bootData(e));
    EXPECT_EQ(e.layers().indexOf("UI"), 5);
    EXPECT_EQ(e.log().count(LogLevel::Error), 0);
}

} // namespace
