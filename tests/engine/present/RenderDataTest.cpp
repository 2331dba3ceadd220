/*
 * Exercises the data classes Material, Mesh, Texture2D, Sprite and Gradient directly, without an
 * engine or a renderer. The tests set values, read them back and check what happens at the limits:
 * missing properties, bad indices, pixels outside a texture, times outside a gradient. Setters
 * that can refuse their input return false, and the tests then look for unchanged data. unitQuad
 * supplies the four-vertex mesh that several mesh tests start from.
 */
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectVecNear(const glm::vec4& actual, const glm::vec4& expected, float tolerance) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(Material, PropertyIdsAreStableHashes) {
    // FNV-1a of the name: fixed across runs, so ids can be kept in saves or tables.
    EXPECT_EQ(Material::propertyToId(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Material::propertyToId("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(Material::propertyToId("_WaterColor"), Material::propertyToId(std::string("_WaterColor")));
    EXPECT_NE(Material::propertyToId("_WaterColor"), Material::propertyToId("_WaterTexture"));
}

TEST(Material, PropertiesByNameOrIdAndCopies) {
    Material material("Water", "Toon/Water");
    const int colorId = Material::propertyToId("_WaterColor");
    // Set by id and read back by name, while _FlowAmount below goes the other way: both forms must
    // reach the same property.
    material.setColor(colorId, {0, 0, 0, 1});
    material.setFloat("_FlowAmount", 0.25f);
    material.setInt("_Mode", 3);
    material.setVector("_Wind", {1, 2, 3, 4});
    material.setTexture("_WaterTexture", "Textures/Gradient");
    material.setTextureOffset("_WaterTexture", {0.5f, 0});
    material.setTextureScale("_WaterTexture", {2, 2});

    EXPECT_EQ(material.getColor("_WaterColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(material.getFloat(Material::propertyToId("_FlowAmount")), 0.25f);
    EXPECT_EQ(material.getInt("_Mode"), 3);
    EXPECT_EQ(material.getVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.getTexture("_WaterTexture"), "Textures/Gradient");
    EXPECT_EQ(material.getTextureOffset("_WaterTexture"), glm::vec2(0.5f, 0));
    EXPECT_EQ(material.getTextureScale("_WaterTexture"), glm::vec2(2, 2));
    EXPECT_TRUE(material.hasProperty(colorId));

    // Never-set properties read as defaults.
    EXPECT_FALSE(material.hasProperty("_Missing"));
    EXPECT_EQ(material.getColor("_Missing"), glm::vec4(0.0f));
    EXPECT_EQ(material.getTexture("_Missing"), "");
    // Scale defaults to 1 and not to 0, which would shrink the texture coordinates to a single
    // point.
    EXPECT_EQ(material.getTextureScale("_Missing"), glm::vec2(1.0f));

    // A copy is independent of its source.
    Material copy = material;
    copy.setName("Water (copy)");
    copy.setFloat("_FlowAmount", 0.75f);
    EXPECT_EQ(copy.shaderName(), "Toon/Water");
    EXPECT_EQ(copy.getTexture("_WaterTexture"), "Textures/Gradient");
    EXPECT_EQ(material.getFloat("_FlowAmount"), 0.25f);
    EXPECT_EQ(material.name(), "Water");
}

// Vertices go in first because setTriangles checks the indices against them. The order 0, 2, 1
// makes the normal point up: (1, 0, 1) x (1, 0, 0) = (0, 1, 0).
Mesh unitQuad() {
    Mesh mesh("Quad");
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    EXPECT_TRUE(mesh.setTriangles({0, 2, 1, 0, 3, 2}, 0));
    return mesh;
}

TEST(Mesh, BoundsAndNormalsAreRecalculated) {
    Mesh mesh = unitQuad();
    // Four new vertices keep the existing triangles, from which the normals are computed below. x
    // runs from -1 to 3 and z from 0 to 4, hence the centre (1, 2, 2) and the size (4, 0, 4).
    mesh.setVertices({{-1, 2, 0}, {3, 2, 0}, {3, 2, 4}, {-1, 2, 4}});
    mesh.recalculateBounds();
    EXPECT_EQ(mesh.bounds().center, glm::vec3(1, 2, 2));
    EXPECT_EQ(mesh.bounds().size(), glm::vec3(4, 0, 4));
    EXPECT_EQ(mesh.bounds().min(), glm::vec3(-1, 2, 0));

    mesh.recalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const glm::vec3& n : mesh.normals())
        EXPECT_EQ(n, glm::vec3(0, 1, 0));

    Mesh empty;
    empty.recalculateBounds();
    EXPECT_EQ(empty.bounds(), Bounds());
}

TEST(Mesh, SubMeshesAndTriangleChecks) {
    Mesh mesh = unitQuad();
    EXPECT_EQ(mesh.subMeshCount(), 1);
    // Growing the count keeps sub-mesh 0 and adds empty ones, so triangles() without an index
    // joins 6, 0 and 3 indices in sub-mesh order.
    mesh.setSubMeshCount(3);
    EXPECT_TRUE(mesh.setTriangles({1, 2, 3}, 2));
    EXPECT_TRUE(mesh.triangles(1).empty());
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2, 1, 2, 3}));

    EXPECT_FALSE(mesh.setTriangles({0, 1}, 0));    // not whole triangles
    EXPECT_FALSE(mesh.setTriangles({0, 1, 4}, 0)); // past the last vertex
    EXPECT_FALSE(mesh.setTriangles({0, 1, -1}, 0));
    EXPECT_FALSE(mesh.setTriangles({0, 1, 2}, 3)); // no such sub-mesh
    // The refused calls left the two triangles of sub-mesh 0 in place.
    EXPECT_EQ(mesh.triangles(0).size(), 6u);
    EXPECT_TRUE(mesh.triangles(7).empty());
}

TEST(Mesh, SixteenBitIndicesStopAtTheirReachAndClearKeepsTheFormat) {
    Mesh mesh("Big");
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt16);
    mesh.setVertices(std::vector<glm::vec3>(70000, glm::vec3(0.0f)));
    // A 16-bit index reaches 65535. The 70000 vertices themselves are accepted; what is refused is
    // a triangle that uses one beyond that reach.
    EXPECT_FALSE(mesh.setTriangles({0, 1, 65536}, 0)) << "beyond a 16-bit index";
    EXPECT_TRUE(mesh.setTriangles({0, 1, 65535}, 0));
    EXPECT_TRUE(mesh.setIndexFormat(IndexFormat::UInt32));
    EXPECT_TRUE(mesh.setTriangles({0, 1, 69999}, 0));
    EXPECT_FALSE(mesh.setIndexFormat(IndexFormat::UInt16)) << "a triangle would lose its vertex";
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);

    mesh.setSubMeshCount(2);
    mesh.addBlendShapeFrame("Smile", BlendShapeFrame{});
    mesh.recalculateBounds();
    // Vertices, triangles and blend shapes go, while the name, the index format and the sub-mesh
    // count stay for refilling the mesh.
    mesh.clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.blendShapeCount(), 0);
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(mesh.name(), "Big");
    // Narrowing works again because no triangle is left that uses a high index.
    EXPECT_TRUE(mesh.setIndexFormat(IndexFormat::UInt16));
}

TEST(Mesh, UVChannelsKeepTheirComponents) {
    Mesh mesh = unitQuad();
    EXPECT_TRUE(mesh.setUVs(0, std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // A channel can hold two or three components per vertex and is read back here through the
    // matching uvs2 or uvs3.
    EXPECT_TRUE(mesh.setUVs(3, std::vector<glm::vec3>{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
    EXPECT_FALSE(mesh.setUVs(4, std::vector<glm::vec2>{{0, 0}}));
    EXPECT_EQ(mesh.uvs2(0)[2], glm::vec2(1, 1));
    EXPECT_EQ(mesh.uvs3(3)[0], glm::vec3(0, 1, 0));
    EXPECT_TRUE(mesh.uvs(1).empty());
    EXPECT_TRUE(mesh.uvs(-1).empty());
}

TEST(Mesh, BlendShapesCollectFramesByName) {
    Mesh mesh = unitQuad();
    mesh.addBlendShapeFrame("Flatten", {100.0f, std::vector<glm::vec3>(4, glm::vec3(0, -1, 0)), {}, {}});
    mesh.addBlendShapeFrame("Puff", {50.0f, std::vector<glm::vec3>(4, glm::vec3(0, 1, 0)), {}, {}});
    // The name is already known, so this becomes the second frame of Flatten and not a third
    // shape; Puff stays at index 1.
    mesh.addBlendShapeFrame("Flatten", {200.0f, std::vector<glm::vec3>(4, glm::vec3(0, -2, 0)), {}, {}});
    ASSERT_EQ(mesh.blendShapeCount(), 2);
    EXPECT_EQ(mesh.blendShapeIndex("Puff"), 1);
    EXPECT_EQ(mesh.blendShapeIndex("Nope"), -1);
    ASSERT_EQ(mesh.blendShapes()[0].frames.size(), 2u);
    EXPECT_EQ(mesh.blendShapes()[0].frames[1].weight, 200.0f);

    mesh.setBoneWeights(std::vector<BoneWeight>(4));
    mesh.setBindPoses({glm::mat4(1.0f)});
    const Mesh copy = mesh;
    EXPECT_EQ(copy.blendShapeCount(), 2);
    EXPECT_EQ(copy.boneWeights().size(), 4u);
    EXPECT_EQ(copy.bindPoses()[0], glm::mat4(1.0f));
}

TEST(Texture2D, PixelsAreStoredAsBytesAndUploadedOnApply) {
    Texture2D texture(4, 2, "Gradient");
    EXPECT_EQ(texture.pixels32().size(), 8u);
    EXPECT_EQ(texture.getPixel(1, 1), glm::vec4(0.0f));
    EXPECT_FALSE(texture.hasPendingChanges());

    EXPECT_TRUE(texture.setPixel(3, 1, {1.0f, 0.5f, -2.0f, 3.0f}));
    // Pixels are stored row by row, so (3, 1) has index 1 * 4 + 3 = 7. Components are clamped to
    // the range 0 to 1 and rounded to a byte: 0.5 * 255 = 127.5 becomes 128, -2 becomes 0 and 3
    // becomes 255.
    EXPECT_EQ(texture.pixels32()[7], (Color32{255, 128, 0, 255}));
    expectVecNear(texture.getPixel(3, 1), {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}, 1e-6f);
    // Reads outside the texture clamp to its edge; writes there are refused.
    EXPECT_EQ(texture.getPixel(9, 9), texture.getPixel(3, 1));
    EXPECT_FALSE(texture.setPixel(4, 0, glm::vec4(1.0f)));
    EXPECT_FALSE(texture.setPixel(0, -1, glm::vec4(1.0f)));

    EXPECT_TRUE(texture.hasPendingChanges());
    // Writing marks the texture as changed, and apply takes the mark away and counts itself.
    texture.apply();
    EXPECT_FALSE(texture.hasPendingChanges());
    EXPECT_EQ(texture.applyCount(), 1);

    // A negative width counts as 0. That leaves no edge pixel to clamp to, so the read gives
    // zeros.
    const Texture2D empty(-3, 5);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.getPixel(0, 0), glm::vec4(0.0f));
}

TEST(Sprite, SharesItsTexture) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    const Sprite sprite(texture, Rect(0, 0, 64, 32), {0.5f, 0.0f}, 32.0f, {2, 2, 2, 2}, "Bar");
    // Written after the sprite was made yet visible through it, since both hold the same texture
    // object.
    texture->setPixel(0, 0, glm::vec4(1.0f));
    EXPECT_EQ(sprite.texture()->getPixel(0, 0), glm::vec4(1.0f));
    EXPECT_EQ(sprite.rect().size(), glm::vec2(64, 32));
    EXPECT_EQ(sprite.pivot(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(sprite.pixelsPerUnit(), 32.0f);
    EXPECT_EQ(sprite.border(), glm::vec4(2.0f));
    EXPECT_EQ(sprite.name(), "Bar");
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    const Gradient redToGreen({{{0, 1, 0}, 1.0f}, {{1, 0, 0}, 0.0f}},
                              {{1.0f, 0.0f}, {0.0f, 0.5f}, {1.0f, 1.0f}});
    ASSERT_EQ(redToGreen.colorKeys().front().time, 0.0f); // sorted
    expectVecNear(redToGreen.evaluate(0.0f), {1, 0, 0, 1}, 1e-6f);
    // At 0.25 the colour is a quarter of the way from red to green, while alpha is halfway from 1
    // at time 0 to 0 at time 0.5. The two lists have their own key times, so one pair of
    // neighbouring keys cannot serve both.
    expectVecNear(redToGreen.evaluate(0.25f), {0.75f, 0.25f, 0, 0.5f}, 1e-6f);
    expectVecNear(redToGreen.evaluate(0.5f), {0.5f, 0.5f, 0, 0}, 1e-6f);
    expectVecNear(redToGreen.evaluate(1.0f), {0, 1, 0, 1}, 1e-6f);
    // Held at the end keys outside them.
    expectVecNear(redToGreen.evaluate(-1.0f), {1, 0, 0, 1}, 1e-6f);
    expectVecNear(redToGreen.evaluate(2.0f), {0, 1, 0, 1}, 1e-6f);

    // Without keys the gradient is opaque white. Below, the empty alpha list gives alpha 1, and
    // the one colour key at 0.7 holds for earlier times too.
    expectVecNear(Gradient().evaluate(0.3f), {1, 1, 1, 1}, 0.0f);
    const Gradient single({{{0.2f, 0.4f, 0.6f}, 0.7f}}, {});
    expectVecNear(single.evaluate(0.0f), {0.2f, 0.4f, 0.6f, 1}, 1e-6f);
}

} // namespace
} // namespace engine
