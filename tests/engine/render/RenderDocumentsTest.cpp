/*
 * Loads scene documents written as inline JSON and checks that each rendering component ends up
 * with the values and assets its fields name. Assets are given by name or path and must resolve to
 * the same objects the asset stores hand out, so two objects naming one material share it until
 * one asks for its own copy. The last test covers the failures: a bad reference stops the load
 * with an error that names the object and the field. The fixture adds a component and a mesh that
 * the documents rely on.
 */
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshAssets.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureAssets.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;
using namespace rendertest;

namespace {

// The field kinds no engine component uses directly.
class Ramp : public Component {
public:
    Gradient gradient;
    std::shared_ptr<Texture2D> texture;

    // The strings are the keys a document uses, and each is tied to the member it fills. A key
    // inside the gradient that is not known makes the load fail, as the bad reference cases show.
    static void describe(FieldList<Ramp>& fields) {
        fields.field("gradient", &Ramp::gradient).field("texture", &Ramp::texture);
    }
};

class RenderDocumentsTest : public RenderTest {
protected:
    // The documents refer to Ramp and Cube by name, so both have to be in place before the first
    // load. Cube is made in code and has no vertices, which is enough for checks that only compare
    // pointers.
    RenderDocumentsTest() {
        registry().add<Ramp>("Ramp");
        auto cube = std::make_shared<Mesh>("Cube");
        MeshAssets::of(engine).add(cube);
    }

    // A one-object document with the given component.
    DocumentResult loadComponent(const std::string& component) {
        // The text is pasted between the brackets as it is, so it must be one complete JSON
        // object.
        return load(R"({"objects": [{"name": "Thing", "components": [)" + component + "]}]}");
    }
};

} // namespace

TEST_F(RenderDocumentsTest, EveryRenderingComponentLoadsItsFields) {
    // The checks below find the objects by their position in result.roots, so adding or moving an
    // object here shifts the indices after it.
    const auto result = load(R"({"objects": [
        {"name": "Oven", "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": "Cube"}},
            {"type": "MeshRenderer", "enabled": false,
             "fields": {"materials": ["Materials/Dough", null], "lightmapIndex": 3,
                        "lightmapScaleOffset": [0.5, 0.5, 0.25, 0]}},
            {"type": "Outline", "enabled": false, "fields": {"outlineColor": [0, 1, 0, 1]}}]},
        {"name": "Icon", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Coin", "color": [1, 1, 1, 0.5]}},
            {"type": "TextMesh", "fields": {"text": "Ready", "color": [1, 0, 0, 1], "fontSize": 48}}]},
        {"name": "Steam", "components": [
            {"type": "ParticleSystem",
             "fields": {"duration": 1.5, "loop": false, "playOnAwake": false, "emissionEnabled": false}}]},
        {"name": "Guide", "components": [
            {"type": "LineRenderer", "fields": {"materials": ["Materials/Outline"], "positions": [[0, 0, 0], [1, 0, 2]]}}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [
            {"type": "Light", "fields": {"type": 1, "color": [1, 0.9, 0.8, 1], "intensity": 0.5}}]},
        {"name": "Ramp", "components": [
            {"type": "Ramp", "fields": {"texture": "Lightmap-0",
             "gradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}],
                          "alphaKeys": [{"alpha": 0, "time": 0.5}]}}}]}
    ]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    // Only the sprite file's damaged entry is reported, when the sprites are first read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoRect"), std::string::npos);

    GameObject* oven = result.roots[0].get();
    EXPECT_EQ(oven->getComponent<MeshFilter>()->sharedMesh(), MeshAssets::of(engine).find("Cube"));
    auto* renderer = oven->getComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->enabled());
    ASSERT_EQ(renderer->materialCount(), 2);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Dough");
    // A null in the document keeps its place as an empty slot, which is why the count above is 2
    // and not 1.
    EXPECT_EQ(renderer->sharedMaterials()[1], nullptr);
    EXPECT_EQ(renderer->lightmapIndex(), 3);
    EXPECT_EQ(renderer->lightmapScaleOffset(), glm::vec4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_FALSE(oven->getComponent<Outline>()->enabled());
    EXPECT_EQ(oven->getComponent<Outline>()->outlineColor, glm::vec4(0, 1, 0, 1));

    GameObject* icon = result.roots[1].get();
    auto* sprite = icon->getComponent<SpriteRenderer>();
    ASSERT_NE(sprite->sprite, nullptr);
    EXPECT_EQ(sprite->sprite->name(), "Coin");
    EXPECT_EQ(sprite->color.w, 0.5f);
    auto* text = icon->getComponent<TextMesh>();
    EXPECT_EQ(text->text, "Ready");
    EXPECT_EQ(text->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(text->fontSize, 48.0f);

    auto* steam = result.roots[2]->getComponent<ParticleSystem>();
    EXPECT_EQ(steam->duration, 1.5f);
    EXPECT_FALSE(steam->loop);
    EXPECT_FALSE(steam->playOnAwake);
    EXPECT_FALSE(steam->emissionEnabled);
    // A frame runs first so that a system which starts by itself would have had the chance to
    // play.
    engine.runFrame();
    EXPECT_FALSE(steam->isPlaying());

    auto* line = result.roots[3]->getComponent<LineRenderer>();
    // The document gives only the path, so the width of 3.5 shows that the material's own values
    // came with it.
    EXPECT_EQ(line->sharedMaterial()->getFloat("_OutlineWidth"), 3.5f);
    EXPECT_EQ(line->positions(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 2}}));

    auto* sun = result.roots[4]->getComponent<Light>();
    // The document gives the light's type as a number, and 1 stands for Directional.
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_EQ(sun->intensity, 0.5f);
    // The angle is read back from the transform, so it is compared with a small tolerance and not
    // for equality.
    EXPECT_NEAR(sun->transform().eulerAngles().x, 50.0f, 1e-3f);

    auto* ramp = result.roots[5]->getComponent<Ramp>();
    EXPECT_EQ(ramp->texture, TextureAssets::of(engine).find("Lightmap-0"));
    // Halfway between the keys at 0 and 1, red has dropped from 1 to 0.5 and blue has risen from 0
    // to 0.5. The single alpha key holds 0, so alpha is 0 here.
    EXPECT_EQ(ramp->gradient.evaluate(0.5f), glm::vec4(0.5f, 0.0f, 0.5f, 0.0f));
}

// A skinned character is a renderer like any other: outlines and material swaps reach it through Renderer.
TEST_F(RenderDocumentsTest, ASkinnedRendererHasMaterialSlotsAndASharedMesh) {
    const auto result = load(R"({"objects": [
        {"name": "Chef", "components": [{"type": "SkinnedMeshRenderer", "fields": {
            "sharedMesh": "Cube", "materials": ["Materials/Dough", "Materials/Outline"],
            "blendShapeNames": ["Smile"]}}]},
        {"name": "Twin", "components": [{"type": "SkinnedMeshRenderer", "fields": {
            "sharedMesh": "Cube", "materials": ["Materials/Dough"]}}]}]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    auto* chef = result.roots[0]->getComponent<SkinnedMeshRenderer>();
    auto* twin = result.roots[1]->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(result.roots[0]->getComponent<Renderer>(), chef);
    EXPECT_EQ(chef->sharedMesh(), MeshAssets::of(engine).find("Cube"));
    EXPECT_EQ(chef->sharedMesh(), twin->sharedMesh());
    ASSERT_EQ(chef->materialCount(), 2);
    EXPECT_EQ(chef->sharedMaterial(), twin->sharedMaterial());
    EXPECT_EQ(chef->sharedMaterials()[1]->name(), "Outline");

    // Both characters start on the same material object. material() swaps a copy into the chef's
    // first slot and the red goes to that copy, so the twin's slot still points to the shared one.
    chef->material()->setColor(Material::propertyToId("_Color"), {1, 0, 0, 1});
    EXPECT_TRUE(chef->isInstanced(0));
    EXPECT_NE(chef->sharedMaterial(), twin->sharedMaterial()) << "only the chef got its own copy";
    // The index is the name's position in blendShapeNames, so the only name gets 0.
    EXPECT_EQ(chef->getBlendShapeIndex("Smile"), 0);
}

TEST_F(RenderDocumentsTest, ObjectsSharingAMaterialPathShareOneMaterial) {
    const auto result = load(R"({"objects": [
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Materials/Dough"]}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Materials/Dough"]}}]}]})");
    ASSERT_TRUE(result.ok());
    auto* a = result.roots[0]->getComponent<MeshRenderer>();
    auto* b = result.roots[1]->getComponent<MeshRenderer>();
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    // This has to come after the equality check, because material() gives the first renderer its
    // own copy and ends the sharing.
    EXPECT_NE(a->material(), b->sharedMaterial().get());
}

TEST_F(RenderDocumentsTest, BadAssetReferencesFailNamingTheField) {
    struct Case {
        // The JSON of a single component, passed to loadComponent as it stands.
        const char* component;
        // A fragment to look for in the error text, so a case need not spell out the whole
        // message.
        const char* message;
    };
    // The cases cover names that resolve to nothing, values of the wrong JSON type, an empty name,
    // unknown keys at two depths of a gradient and a point with two numbers instead of three. A
    // path with .. gets the same answer as a missing material.
    const std::vector<Case> cases = {
        {R"({"type": "MeshRenderer", "fields": {"materials": ["Materials/Missing"]}})",
         "unknown material 'Materials/Missing'"},
        {R"({"type": "MeshRenderer", "fields": {"materials": ["../Materials/Dough"]}})", "unknown material"},
        {R"({"type": "MeshRenderer", "fields": {"materials": "Materials/Dough"}})", "expected an array"},
        {R"({"type": "MeshRenderer", "fields": {"materials": [""]}})", "empty name"},
        {R"({"type": "SpriteRenderer", "fields": {"sprite": "Ghost"}})", "unknown sprite 'Ghost'"},
        {R"({"type": "SpriteRenderer", "fields": {"sprite": 7}})", "expected a sprite's name"},
        {R"({"type": "MeshFilter", "fields": {"sharedMesh": "Sphere"}})", "unknown mesh 'Sphere'"},
        {R"({"type": "Ramp", "fields": {"gradient": {"keys": []}}})", "unknown field 'keys'"},
        {R"({"type": "Ramp", "fields": {"gradient": {"alphaKeys": [{"alpha": 1, "tint": 0}]}}})",
         "unknown field 'tint'"},
        {R"({"type": "LineRenderer", "fields": {"positions": [[0, 0]]}})", "expected 3 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        const auto result = loadComponent(c.component);
        // This must be an ASSERT, since the next lines read result.error, which is there only when
        // the load failed.
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error->text().find(c.message), std::string::npos) << result.error->text();
        EXPECT_EQ(result.error->objectPath, "Thing");
    }
    // The case is picked by position, so the missing material has to stay first in the list. The
    // field path includes the array index, which is 0 for the first material.
    const auto missing = loadComponent(cases[0].component);
    EXPECT_EQ(missing.error->field, "MeshRenderer.materials[0]");
}
