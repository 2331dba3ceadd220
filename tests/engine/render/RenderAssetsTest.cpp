/*
 * Tests how materials, sprites and textures are looked up by path or name and kept, and how tweens
 * drive a sprite renderer. Each test runs on the fixture from RenderTest and reaches a store
 * through its of(engine) call. Failed lookups give null, and errors logged on the way land in the
 * errors list, where several tests check the exact number as well as the text.
 */
#include "engine/render/MaterialAssets.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAssets.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;
using namespace rendertest;

namespace {
class RenderAssetsTest : public RenderTest {
protected:
    MaterialAssets& materials() { return MaterialAssets::of(engine); }
};
} // namespace

TEST_F(RenderAssetsTest, MaterialDocumentGivesEveryPropertyKind) {
    auto dough = materials().load("Materials/Dough");
    ASSERT_NE(dough, nullptr);
    EXPECT_EQ(dough->name(), "Dough");
    EXPECT_EQ(dough->shaderName(), "Standard");
    EXPECT_EQ(dough->getColor("_Color"), glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(dough->getColor("_EmissionColor"), glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(dough->getFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(dough->getInt("_ZTest"), 4);
    EXPECT_EQ(dough->getVector("_Wind"), glm::vec4(0, 0, 1, 0));
    EXPECT_EQ(dough->getTexture("_MainTex"), "DoughAlbedo");
    EXPECT_EQ(dough->getTextureOffset("_MainTex"), glm::vec2(0.25f, 0));
    EXPECT_EQ(dough->getTextureScale("_MainTex"), glm::vec2(2, 2));
    EXPECT_EQ(dough->getTextureScale("_BumpMap"), glm::vec2(1, 1));
    EXPECT_TRUE(errors.empty());
}

TEST_F(RenderAssetsTest, MaterialsAreReadOnceAndFailuresAreNotKept) {
    auto first = materials().load("Materials/Dough");
    // The write goes to the kept object itself, so later loads must show 0.9 and not the 0.5 that
    // the file gives.
    first->setFloat("_Glossiness", 0.9f);
    EXPECT_EQ(materials().load("Materials/Dough"), first);
    EXPECT_EQ(materials().load("Materials/Dough")->getFloat("_Glossiness"), 0.9f);

    // A missing file and a path that climbs out with .. give null without an error. Broken and
    // Unknown give null and log one error each, so four failed loads leave two errors, and the
    // cache still counts Dough alone.
    EXPECT_EQ(materials().load("Materials/Missing"), nullptr);
    EXPECT_EQ(materials().load("../render/fixtures/resources/Materials/Dough"), nullptr);
    EXPECT_EQ(materials().load("Materials/Broken"), nullptr);
    EXPECT_EQ(materials().load("Materials/Unknown"), nullptr);
    EXPECT_EQ(materials().cachedCount(), 1u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("resources/Materials/Broken.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("material.floats._Glossiness"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("unknown key 'colour'"), std::string::npos) << errors[1];
}

TEST_F(RenderAssetsTest, SpritesComeFromTheSpriteFileAndShareTexturesByName) {
    auto coin = SpriteAssets::of(engine).find("Coin");
    auto bill = SpriteAssets::of(engine).find("Bill");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(coin->rect(), Rect(0, 0, 64, 64));
    EXPECT_EQ(coin->pivot(), glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(coin->pixelsPerUnit(), 64.0f);
    EXPECT_EQ(bill->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(bill->pixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    // Both sprites must hold the very same texture object, which is also the one the texture store
    // returns for Icons.
    EXPECT_EQ(coin->texture(), bill->texture());
    EXPECT_EQ(coin->texture(), TextureAssets::of(engine).get("Icons"));

    // The damaged entry is reported once and left out.
    EXPECT_EQ(SpriteAssets::of(engine).find("NoRect"), nullptr);
    EXPECT_EQ(SpriteAssets::of(engine).count(), 2u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoRect"), std::string::npos) << errors[0];
}

TEST_F(RenderAssetsTest, RuntimeTexturesReplacePlaceholders) {
    // Asking for a name that was not added makes a placeholder of width 0 and keeps it, so the
    // second request gives the same object. Adding a real texture of that name replaces it for
    // later requests, while the pointer held here still refers to the placeholder.
    auto placeholder = TextureAssets::of(engine).get("Baked");
    EXPECT_EQ(placeholder->width(), 0);
    EXPECT_EQ(TextureAssets::of(engine).get("Baked"), placeholder);
    auto baked = std::make_shared<Texture2D>(4, 4, "Baked");
    EXPECT_TRUE(TextureAssets::of(engine).add(baked));
    EXPECT_EQ(TextureAssets::of(engine).get("Baked"), baked);
    // A texture without a name is refused, and an empty name gives null instead of a placeholder.
    EXPECT_FALSE(TextureAssets::of(engine).add(std::make_shared<Texture2D>(1, 1)));
    EXPECT_EQ(TextureAssets::of(engine).get(""), nullptr);
}

TEST_F(RenderAssetsTest, TweensOfSpriteColourAlphaAndAnOwnMaterialCopy) {
    auto* sprite = make("icon")->addComponent<SpriteRenderer>();
    tweenAlpha(*sprite, 0.0f, 0.5f).setEase(Ease::Linear);
    // A frame lasts 1/60 second, so 15 frames are 0.25 s, half of the tween, and alpha goes from 1
    // to 0.5. The easing is set to linear because this halfway value depends on it.
    engine.runFrames(15);
    EXPECT_NEAR(sprite->color.w, 0.5f, 1e-4f);
    engine.runFrames(15);
    EXPECT_EQ(sprite->color, glm::vec4(1, 1, 1, 0));
    tweenColor(*sprite, {0, 0, 0, 1}, 0.25f);
    engine.runFrames(15);
    EXPECT_EQ(sprite->color, glm::vec4(0, 0, 0, 1));

    auto dough = materials().load("Materials/Dough");
    sprite->setSharedMaterial(dough);
    const int color = Material::propertyToId("_Color");
    tweenMaterialColor(*sprite, color, {0, 0, 0, 0}, 0.25f);
    engine.runFrames(15);
    // By now sharedMaterial() returns the renderer's own copy. The tween wrote to that copy, so
    // the loaded asset keeps its colour for everyone else who uses it.
    EXPECT_EQ(sprite->sharedMaterial()->getColor(color), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(dough->getColor(color), glm::vec4(1, 0.5f, 0.25f, 1));

    // Bound to the renderer: destroying it ends the tween quietly.
    tweenAlpha(*sprite, 1.0f, 1.0f);
    engine.destroy(&sprite->gameObject());
    // The one-second tween would need 60 frames, so 70 give a late write or error time to show up.
    engine.runFrames(70);
    EXPECT_TRUE(errors.empty());
}
