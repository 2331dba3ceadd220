/*
 * Checks the mesh and texture-coordinate helpers against meshes small enough to work out by hand.
 * The bounds, box projection and facing checks pass plain vectors or vertex lists, while the
 * others build a mesh and read back its channels, name or blend shapes. The fixture adds no state
 * of its own, so the tests share nothing but the square helper. Expected values are exact, so
 * inputs are chosen to divide evenly.
 */
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UVCalculator.h"
#include "game/framework/util/UVGenerator.h"
#include "game/framework/util/UtilMesh.h"
#include "tests/support/EngineTest.h"

#include <memory>

namespace {

using game::UtilMesh;
using game::UVCalculator;
using game::UVGenerator;

class MeshUtilTest : public testsupport::EngineTest {};

// Sets the four corners in order around the z = 0 plane and no triangle list. A test that needs
// indices has to add them itself, as the generator test does.
std::shared_ptr<engine::Mesh> Square(float side) {
    auto mesh = std::make_shared<engine::Mesh>("Square");
    mesh->setVertices({{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}});
    return mesh;
}

TEST_F(MeshUtilTest, BoundsOfOneVertexAndOfNone) {
    // Both outputs start at 9 so that a call which left them untouched would fail the checks.
    glm::vec3 center(9.0f), half(9.0f);
    UtilMesh::GetMeshBounds(std::vector<glm::vec3>{{1, 2, 3}}, center, half);
    EXPECT_EQ(center, glm::vec3(1, 2, 3));
    EXPECT_EQ(half, glm::vec3(0.0f));
    // The corners are (-1, 0, 0) and (3, 2, 4), taken per axis across both points. The centre is
    // therefore (1, 1, 2), and half holds half the size (4, 2, 4), not the full size.
    UtilMesh::GetMeshBounds(std::vector<glm::vec3>{{-1, 0, 4}, {3, 2, 0}}, center, half);
    EXPECT_EQ(center, glm::vec3(1, 1, 2));
    EXPECT_EQ(half, glm::vec3(2, 1, 2));
    // The cast picks the overload that takes a mesh pointer. The centre still holds (1, 1, 2) from
    // the call before, so reading zero proves that a null mesh overwrites it.
    UtilMesh::GetMeshBounds(static_cast<const engine::Mesh*>(nullptr), center, half);
    EXPECT_EQ(center, glm::vec3(0.0f));
    EXPECT_EQ(UtilMesh::GetMeshCenter(nullptr), glm::vec3(0.0f));
}

TEST_F(MeshUtilTest, SimilarityIsOneForTheSameAreaAndBetweenTheDrawsOtherwise) {
    auto guide = Square(2.0f);
    // Side 2 gives area 4 although the square has no triangle list.
    EXPECT_FLOAT_EQ(UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(*guide), 4.0f);
    // The two axes differ on purpose: with equal areas the score is 1 whichever axes are passed.
    EXPECT_FLOAT_EQ(UtilMesh::CalculateMeshSimilarity(*guide, UtilMesh::BaseAxis::AxisX, *guide,
                                                      UtilMesh::BaseAxis::AxisY),
                    1.0f);
    // Far apart: r1 alone, never below r2's 0.15.
    for (int i = 0; i < 20; ++i) {
        // The areas are 4 and 10000. The score has a random part, so the range is checked over
        // twenty draws instead of one exact value.
        const float score = UtilMesh::CalculateMeshSimilarity(*guide, UtilMesh::BaseAxis::AxisX,
                                                              *Square(100.0f), UtilMesh::BaseAxis::AxisX);
        EXPECT_GE(score, 0.15f);
        EXPECT_LE(score, 0.25f);
    }
    // A guide without area gives a score, not NaN.
    auto flat = std::make_shared<engine::Mesh>();
    // Two points span no surface, so a plain ratio of the two areas would be 0 / 0.
    flat->setVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FLOAT_EQ(
        UtilMesh::CalculateMeshSimilarity(*flat, UtilMesh::BaseAxis::AxisX, *flat, UtilMesh::BaseAxis::AxisX),
        1.0f);
}

TEST_F(MeshUtilTest, BoxProjectionOfSevenVerticesProjectsTwoTriangles) {
    // A floor triangle (normal up), a wall facing +z, then one spare vertex.
    const std::vector<glm::vec3> v{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 0, 0},
                                   {2, 0, 0}, {0, 2, 0}, {5, 5, 5}};
    // Vertices are taken three at a time without an index list. For the first triangle the edges
    // (0, 0, 2) and (2, 0, 0) have the cross product (0, 4, 0), which is up. The second gives (0,
    // 0, 4), which is forward. Swapping two vertices of a triangle would flip its normal.
    const std::vector<glm::vec2> uvs = UVCalculator::CalculateUVs(v, 2.0f);
    // One coordinate comes back per vertex, including the seventh, which belongs to no triangle.
    ASSERT_EQ(uvs.size(), 7u);
    EXPECT_EQ(uvs[1], glm::vec2(0.0f, 1.0f)) << "up: (x, z) / scale";
    EXPECT_EQ(uvs[2], glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(uvs[5], glm::vec2(0.0f, 1.0f)) << "forward: (x, y) / scale";
    // Projecting (5, 5, 5) at scale 2 would give 2.5 in both parts, so this value does not come
    // from the vertex's own position.
    EXPECT_EQ(uvs[6], glm::vec2(0.0f, 1.0f)) << "past the last triangle";
}

TEST_F(MeshUtilTest, FacingNeverAnswersRightForALeftNormalAndKeepsEarlierTies) {
    EXPECT_EQ(UVCalculator::FacingDirection({1, 0, 0}), UVCalculator::Facing::Right);
    EXPECT_EQ(UVCalculator::FacingDirection({-1, 0, 0}), UVCalculator::Facing::Forward);
    EXPECT_EQ(UVCalculator::FacingDirection({0, -1, 0}), UVCalculator::Facing::Up)
        << "down is tried after up";
    EXPECT_EQ(UVCalculator::FacingDirection({0, 1, 0}), UVCalculator::Facing::Up);
    // This normal leans equally to the right and forward, and Right wins. Changing the order in
    // which directions are tried would change the answer for such diagonals.
    EXPECT_EQ(UVCalculator::FacingDirection({1, 0, 1}), UVCalculator::Facing::Right);
}

TEST_F(MeshUtilTest, BoundsProjectionDividesYByTheZExtent) {
    auto mesh = std::make_shared<engine::Mesh>();
    // The extents are 4, 2 and 8. The second vertex gets 4 / 4 = 1 for u and 2 / 8 = 0.25 for v;
    // dividing by the y extent would give 1 instead.
    mesh->setVertices({{0, 0, 0}, {4, 2, 8}});
    UtilMesh::UVMapCreateUVMap(*mesh);
    const auto uvs = mesh->uvs2(0);
    ASSERT_EQ(uvs.size(), 2u);
    EXPECT_EQ(uvs[1], glm::vec2(1.0f, 0.25f));
}

TEST_F(MeshUtilTest, AGeneratorWithDefaultsMovesChannelOneToChannelZero) {
    auto source = Square(1.0f);
    source->setTriangles({0, 1, 2, 0, 2, 3}, 0);
    const std::vector<glm::vec2> second{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Channel 0 is filled with nines so that keeping it cannot be mistaken for moving channel 1
    // into it.
    source->setUVs(0, std::vector<glm::vec2>(4, glm::vec2(9.0f)));
    source->setUVs(1, second);
    UVGenerator generator;
    // Without a source there is nothing to copy, and the answer is null instead of an empty mesh.
    EXPECT_EQ(generator.Generate(), nullptr);
    generator.SetSource(source);
    std::shared_ptr<engine::Mesh> copy = generator.Generate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Square (Copied Coords)");
    EXPECT_EQ(copy->uvs2(0), second);
    // The source does have a channel 1, so its absence here shows that unselected channels are
    // left out of the copy.
    for (int channel : {1, 2, 3})
        EXPECT_TRUE(copy->uvs(channel).empty()) << channel;
    EXPECT_EQ(copy->triangles(0), source->triangles(0));
    // The pointers are compared, not the contents. A caller that keeps an earlier result will see
    // it change with the next generation.
    EXPECT_EQ(generator.Generate(), copy) << "a second generation refills the same mesh";
    // The scratch lists are reached through the class and not through one generator, so they
    // outlast a single run. The list that stands for no coordinates has to be empty still after
    // two generations.
    EXPECT_TRUE(UVGenerator::Scratch().coordsNone.empty());
}

TEST_F(MeshUtilTest, DuplicateCopiesChannelsShapesAndNamesWithTheSuffix) {
    auto source = Square(1.0f);
    // Channel 2 is used with 0 and 1 left unset, so the copy must keep the channel number and not
    // pack the channels together.
    source->setUVs(2, std::vector<glm::vec2>(4, glm::vec2(0.5f)));
    engine::BlendShapeFrame frame;
    frame.weight = 100.0f;
    // One delta per vertex of the square.
    frame.deltaVertices.assign(4, glm::vec3(0, 0, 1));
    source->addBlendShapeFrame("Open", frame);
    auto copy = UtilMesh::DuplicateMesh(*source, "_dup");
    EXPECT_EQ(copy->name(), "Square_dup");
    // The suffix is appended as it stands, so an empty one leaves the name unchanged.
    EXPECT_EQ(UtilMesh::DuplicateMesh(*source, "")->name(), "Square");
    EXPECT_EQ(copy->uvs(2), source->uvs(2));
    ASSERT_EQ(copy->blendShapeCount(), 1);
    EXPECT_EQ(copy->blendShapes()[0].frames[0].deltaVertices, frame.deltaVertices);
}

TEST_F(MeshUtilTest, SetNewMeshVisitsTheObjectItselfFirst) {
    engine::GameObject* root = engine().createObject("Root");
    auto* skinned = root->addComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject* child = engine().createObject("Child", &root->transform());
    auto* filter = child->addComponent<engine::MeshFilter>();
    auto mesh = Square(1.0f);
    EXPECT_FALSE(UtilMesh::SetNewMesh(nullptr, mesh));
    ASSERT_TRUE(UtilMesh::SetNewMesh(root, mesh));
    // Root and child could both take the mesh. The search stops at the first taker, so the child's
    // filter stays empty.
    EXPECT_EQ(skinned->sharedMesh(), mesh);
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    // An object with neither a skinned renderer nor a filter reports false, which lets a caller
    // notice that the mesh went nowhere.
    EXPECT_FALSE(UtilMesh::SetNewMesh(engine().createObject("Bare"), mesh));
}

} // namespace
