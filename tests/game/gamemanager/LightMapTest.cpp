/*
 * Checks how a light map preset reaches the scene: QVGameManagerLightMap picks a config, its
 * textures go into RenderSettings behind the shared ones, and the renderers below the applier's
 * object take index and scale-offset from their QVLightMapSetter. The fixture loads the manager
 * from a prefab that brings the configs, and puts the applier on an empty store object. Tests hang
 * renderers below that store before a preset can be applied, since ApplyLightMap fails without
 * one.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"

#include "engine/data/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureAssets.h"
#include "game/map/lightmap/QVLightMapSetter.h"
#include "game/map/lightmap/QVLightmapApplier.h"
#include "game/map/lightmap/QVLightmapConfig.h"

#include <string>
#include <vector>

namespace {

using game::QVLightMapSettingInfoItem;

class LightMapTest : public storetest::StoreRunTest {
protected:
    LightMapTest() : StoreRunTest("tests/game/gamemanager/fixtures") {}

    void SetUp() override {
        // The base has to start the engine first, because the lines below go through engine().
        StoreRunTest::SetUp();
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/LightMapManager");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null manager.
        ASSERT_NE(object, nullptr);
        manager = object->getComponent<game::QVGameManagerLightMap>();
        store = engine().createObject("Store");
        applier = store->addComponent<game::QVLightmapApplier>();
    }

    // An item reads as preset, light map index, then scale and offset: {0, 1, {0.5, 0.5, 0, 0}}
    // gives the renderer index 1 under preset 0. Without a setter the items are dropped.
    engine::MeshRenderer* addRenderer(const char* name, std::vector<QVLightMapSettingInfoItem> items,
                                      bool withSetter = true) {
        engine::GameObject* object = engine().createObject(name, &store->transform());
        auto* renderer = object->addComponent<engine::MeshRenderer>();
        if (withSetter) object->addComponent<game::QVLightMapSetter>()->SetLightMapData(std::move(items));
        return renderer;
    }

    std::vector<std::string> sceneColourMaps() {
        std::vector<std::string> names;
        for (const engine::LightmapData& set : engine::RenderSettings::of(engine()).lightmaps())
            names.push_back(set.lightmapColor ? set.lightmapColor->name() : "");
        return names;
    }

    game::QVGameManagerLightMap* manager = nullptr;
    engine::GameObject* store = nullptr;
    game::QVLightmapApplier* applier = nullptr;
};

TEST_F(LightMapTest, APresetInstallsTheSharedMapsFirstAndPointsTheRenderers) {
    auto* counter = addRenderer(
        "Counter", {{0, 1, {0.5f, 0.5f, 0.0f, 0.0f}}, {1, 1, {1, 1, 0, 0}}, {1, 2, {2, 2, 0, 0}}});
    EXPECT_TRUE(manager->ApplyLightMap(0, applier));
    EXPECT_EQ(sceneColourMaps(),
              (std::vector<std::string>{"CommonColor", "Section0Color0", "Section0Color1"}));
    EXPECT_EQ(engine::RenderSettings::of(engine()).lightmaps()[0].lightmapDir->name(), "CommonDir");
    // Slot 0 holds the shared map, so index 1 is the preset's own first texture, Section0Color0.
    EXPECT_EQ(counter->lightmapIndex(), 1);
    EXPECT_EQ(counter->lightmapScaleOffset(), glm::vec4(0.5f, 0.5f, 0.0f, 0.0f));

    EXPECT_TRUE(manager->ApplyLightMap(1, applier));
    EXPECT_EQ(sceneColourMaps(), (std::vector<std::string>{"CommonColor", "Section1Color"}));
    // Index 2 lies past the two maps now installed, at 0 and 1, so a setter's index is written as
    // given and not limited to the list.
    EXPECT_EQ(counter->lightmapIndex(), 2) << "a later item of a preset replaces an earlier one";
}

TEST_F(LightMapTest, APresetIndexOutsideTheConfigsIsClamped) {
    auto* counter = addRenderer("Counter", {{0, 3, {}}, {1, 4, {}}});
    struct Case {
        int preset;
        int expectedIndex;
    };
    // The fixture has two configs, so 7 becomes preset 1 and -2 becomes preset 0. The clamped
    // number also selects the setter's item, which is how the index tells them apart: 4 for preset
    // 1, 3 for preset 0.
    for (const Case& c : {Case{7, 4}, Case{-2, 3}}) {
        EXPECT_TRUE(manager->ApplyLightMap(c.preset, applier));
        EXPECT_EQ(counter->lightmapIndex(), c.expectedIndex) << "preset " << c.preset;
    }
}

TEST_F(LightMapTest, RenderersWithoutSetterOrPresetAndInactiveOnes) {
    auto* plain = addRenderer("Plain", {}, false);
    plain->setLightmapIndex(5);
    auto* other = addRenderer("OtherPreset", {{1, 3, {1, 1, 0, 0}}});
    // Has an item for preset 0, so a visit would leave index 1 on it.
    auto* hidden = addRenderer("Hidden", {{0, 1, {}}});
    hidden->gameObject().setActive(false);
    EXPECT_TRUE(manager->ApplyLightMap(0, applier));
    EXPECT_EQ(plain->lightmapIndex(), 5) << "no setter: untouched";
    EXPECT_EQ(other->lightmapIndex(), -1);
    EXPECT_EQ(other->lightmapScaleOffset(), glm::vec4(0.0f));
    EXPECT_EQ(hidden->lightmapIndex(), engine::Renderer::kNoLightmap)
        << "an inactive object's renderer is skipped";
}

TEST_F(LightMapTest, NothingIsAppliedWithoutApplierRenderersOrConfigs) {
    EXPECT_FALSE(manager->ApplyLightMap(0, nullptr));
    // Has to come before addRenderer: the failure depends on the store still being empty.
    EXPECT_FALSE(manager->ApplyLightMap(0, applier)) << "no renderer under the store";
    // Added by hand, this manager has no configs, unlike the one from the prefab, so it fails even
    // with a renderer in place.
    auto* empty = engine().createObject("Empty")->addComponent<game::QVGameManagerLightMap>();
    addRenderer("Counter", {{0, 1, {}}});
    EXPECT_FALSE(empty->ApplyLightMap(0, applier));
}

TEST_F(LightMapTest, ConfigsAreResourceDocumentsOfTextureNames) {
    allowErrors = true;
    EXPECT_EQ(engine::Resources::of(engine()).instantiate("Prefabs/BadLightMapManager"), nullptr)
        << "a missing config fails the document";

    game::QVLightmapConfig config;
    std::string error;
    // Two kinds of bad input are told apart: an entry without a colour map still parses and is
    // left for IsValid to reject, while an unknown field makes FromJson fail with a message that
    // names it.
    ASSERT_TRUE(game::QVLightmapConfig::FromJson(
        engine(), nlohmann::json::parse(R"({"LightMapTextures": [{"TextureDirection": "D"}]})"), config,
        error));
    EXPECT_FALSE(config.IsValid()) << "an entry lacks its colour map";
    EXPECT_FALSE(game::QVLightmapConfig::FromJson(
        engine(), nlohmann::json::parse(R"({"LightMapTextures": [{"Texture": "D"}]})"), config, error));
    EXPECT_NE(error.find("unknown field 'Texture'"), std::string::npos) << error;

    game::QVLightmapConfig partial;
    // The colour map is the second texture of an entry, as "C" shows. This entry has one but lacks
    // the first texture, and it is installed as a set without colour; keeping its slot leaves the
    // next entry at index 1.
    partial.LightMapTextures.push_back({nullptr, engine::TextureAssets::of(engine()).get("Lonely")});
    partial.LightMapTextures.push_back(
        {engine::TextureAssets::of(engine()).get("D"), engine::TextureAssets::of(engine()).get("C")});
    applier->_ApplyLightMapInScene(partial);
    EXPECT_EQ(sceneColourMaps(), (std::vector<std::string>{"", "C"}));
}

} // namespace
