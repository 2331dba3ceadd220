/*
 * Runs guide lines from the pool over small navigation meshes and checks the points they draw, how
 * they follow their two ends, and what is left after a failure or a return to the pool. A test
 * lays a floor with addFloor, pops a line and binds it to two transforms with SetLine; from then
 * on engine frames update it. Points() is compared with the path that Navigation computes and with
 * the positions held by the line's renderer. The floor has to exist before SetLine, which computes
 * its first path at once.
 */
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Material.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/guide/QVPfGuideLineToTarget.h"
#include "tests/game/gamemanager/StoreTestSupport.h"

#include <glm/geometric.hpp>

namespace {

using game::QVPfGuideLineToTarget;

// The service holder on the shipped data, so the line comes from its shipped template through the pool,
// over a navigation mesh the test lays out.
class GuideLineTest : public storetest::StoreRunTest {
protected:
    GuideLineTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
    }

    void addFloor(std::vector<engine::NavMeshBox> walkables) {
        engine::NavMeshData data;
        data.walkables = std::move(walkables);
        engine::Navigation::of(engine()).addNavMeshData(data);
    }

    // A line handed out stays in use until DestroySelf parks it, so a test may pop two and compare
    // them.
    QVPfGuideLineToTarget* popLine() {
        return game::Managers::Instance()->ObjectPool()->PopupObject<QVPfGuideLineToTarget>(
            game::QVObjectPoolItemType::QVPfGuideLineToTarget, nullptr);
    }

    // Returns the transform rather than the position, because a bound line goes on reading it:
    // moving the transform later is how tests make the line follow.
    engine::Transform* point(const char* name, glm::vec3 position) {
        engine::GameObject* object = engine().createObject(name);
        object->transform().setPosition(position);
        return &object->transform();
    }

    // The x of the walkable edge of the floor on the +x side, as the mesh (eroded by the agent) has it.
    float meshEdgeX(glm::vec3 from) {
        // Looks back from 50 units out on the +x side; the nearest point of the mesh is then its
        // edge. The search radius of 60 has to exceed the distance back to the floor. If nothing
        // is found the result is 0, which the caller's check for more than 4 catches.
        auto onMesh = engine::Navigation::of(engine()).samplePosition(from + glm::vec3(50, 0, 0), 60.0f);
        return onMesh ? onMesh->x : 0.0f;
    }
};

TEST_F(GuideLineTest, ThePathAroundACornerIsDrawnAtLineHeightAtEachCorner) {
    // An L-shaped corridor: one bend between the player and the target.
    addFloor({{{2, 0, 0}, {1, 0, 0, 0}, {6, 0, 2}}, {{4, 0, 3}, {1, 0, 0, 0}, {2, 0, 8}}});
    QVPfGuideLineToTarget* line = popLine();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->LineForeground(), nullptr) << "the template links its renderer";
    engine::Transform* player = point("Player", {0, 0, 0});
    engine::Transform* target = point("Target", {4, 0, 6});

    ASSERT_TRUE(line->SetLine(player, target, 0.3f));
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::Navigation::of(engine()).calculatePath({0, 0, 0}, {4, 0, 6}, path));
    // Start, bend and end make three corners; a straight path would have two and leave the corner
    // untested.
    ASSERT_GE(path.corners.size(), 3u) << "the corridor bends";
    const std::vector<glm::vec3>& points = line->Points();
    ASSERT_EQ(points.size(), path.corners.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].x, path.corners[i].x) << i;
        EXPECT_FLOAT_EQ(points[i].z, path.corners[i].z) << i;
        // The height does not come from the path corner: x and z are taken over, while y is a
        // fixed 0.15.
        EXPECT_FLOAT_EQ(points[i].y, 0.15f) << i;
    }
    EXPECT_NEAR(points.back().x, 4.0f, 0.05f);
    EXPECT_NEAR(points.back().z, 6.0f, 0.05f);
    EXPECT_EQ(line->LineForeground()->positions(), points);
}

TEST_F(GuideLineTest, TheTargetMayLieWithinTheRadiusOffTheWalkableArea) {
    addFloor({{{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}}});
    engine::Transform* player = point("Player", {0, 0, 0});
    const float edge = meshEdgeX({0, 0, 0});
    ASSERT_GT(edge, 4.0f);

    QVPfGuideLineToTarget* near = popLine();
    // Measured from the eroded edge and not from the floor box: 0.2 past it is within the radius
    // of 0.3, while the 1.0 used further down is outside. The failed line stays empty instead of
    // ending at the edge.
    engine::Transform* nearTarget = point("Near", {edge + 0.2f, 0, 0});
    ASSERT_TRUE(near->SetLine(player, nearTarget, 0.3f));
    EXPECT_NEAR(near->Points().back().x, edge, 0.02f) << "ends on the nearest walkable point";

    QVPfGuideLineToTarget* far = popLine();
    engine::Transform* farTarget = point("Far", {edge + 1.0f, 0, 0});
    EXPECT_FALSE(far->SetLine(player, farTarget, 0.3f));
    EXPECT_TRUE(far->Points().empty());
    EXPECT_EQ(far->LineForeground()->positionCount(), 0);
}

TEST_F(GuideLineTest, ThePathIsRecomputedOnlyWhenAnEndMovesByTheRecalculationDistance) {
    addFloor({{{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}}});
    QVPfGuideLineToTarget* line = popLine();
    engine::Transform* player = point("Player", {0, 0, 0});
    engine::Transform* target = point("Target", {3, 0, 0});
    ASSERT_TRUE(line->SetLine(player, target, 0.3f));
    const glm::vec3 end = line->Points().back();

    // A move of 0.005 stays under the 0.01 limit, so even after two frames the end point is
    // exactly the old one.
    target->setPosition({3.005f, 0, 0});
    engine().runFrames(2);
    EXPECT_EQ(line->Points().back(), end) << "under 0.01: the old path stays";

    target->setPosition({3.2f, 0, 1});
    engine().runFrames(1);
    EXPECT_NEAR(line->Points().back().x, 3.2f, 0.01f);
    EXPECT_NEAR(line->Points().back().z, 1.0f, 0.01f);

    player->setPosition({-2, 0, 0});
    engine().runFrames(1);
    EXPECT_NEAR(line->Points().front().x, -2.0f, 0.01f) << "the base end is followed too";

    // A later failure keeps what was drawn.
    const std::vector<glm::vec3> drawn = line->Points();
    // Far off the floor and beyond the radius, so no new path is found. Unlike a failed first
    // SetLine, which leaves the line empty, this keeps the last good points.
    target->setPosition({40, 0, 0});
    engine().runFrames(1);
    EXPECT_EQ(line->Points(), drawn);
}

TEST_F(GuideLineTest, TheArrowTextureScrollsFromZeroAtHalfAWidthPerSecond) {
    addFloor({{{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}}});
    QVPfGuideLineToTarget* line = popLine();
    auto material = line->LineForeground()->sharedMaterial();
    ASSERT_NE(material, nullptr) << "the template gives the line its arrow material";
    // An offset other than zero beforehand proves that SetLine resets it and that the scroll does
    // not start from a leftover value.
    material->setTextureOffset("_BaseMap", {0.7f, 0.3f});
    ASSERT_TRUE(line->SetLine(point("Player", {0, 0, 0}), point("Target", {2, 0, 0}), 0.3f));
    EXPECT_EQ(material->getTextureOffset("_BaseMap"), glm::vec2(0.0f));

    // Sixty frames are one second, which moves x from 0 to -0.5; y stays where the reset put it.
    engine().runFrames(60);
    EXPECT_NEAR(material->getTextureOffset("_BaseMap").x, -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(material->getTextureOffset("_BaseMap").y, 0.0f);
}

TEST_F(GuideLineTest, ALineBackFromThePoolShowsNoOldPoints) {
    addFloor({{{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}}});
    QVPfGuideLineToTarget* line = popLine();
    // A radius of 0.5 differs from the default of 0.3, so the check after the second pop shows
    // that the radius is reset along with the points.
    ASSERT_TRUE(line->SetLine(point("Player", {0, 0, 0}), point("Target", {2, 0, 2}), 0.5f));
    EXPECT_FLOAT_EQ(line->Radius(), 0.5f);
    line->DestroySelf(0, 0);
    EXPECT_TRUE(line->IsObjectPooled());

    QVPfGuideLineToTarget* again = popLine();
    ASSERT_EQ(again, line) << "the parked line is handed out again";
    EXPECT_TRUE(again->Points().empty());
    EXPECT_EQ(again->LineForeground()->positionCount(), 0);
    EXPECT_FLOAT_EQ(again->Radius(), 0.3f);
    // The old player and target still exist, so a binding that had survived the pool would draw
    // again in these frames.
    engine().runFrames(2);
    EXPECT_TRUE(again->Points().empty()) << "unbound, it draws nothing by itself";
}

TEST_F(GuideLineTest, WithoutABaseNothingIsBound) {
    addFloor({{{0, 0, 0}, {1, 0, 0, 0}, {10, 0, 10}}});
    QVPfGuideLineToTarget* line = popLine();
    // Either end missing makes SetLine refuse, and the frame afterwards shows that the end that
    // was given did not leave a half-bound line behind.
    EXPECT_FALSE(line->SetLine(nullptr, point("Target", {2, 0, 0}), 0.3f));
    EXPECT_FALSE(line->SetLine(point("Player", {0, 0, 0}), nullptr, 0.3f));
    engine().runFrames(1);
    EXPECT_TRUE(line->Points().empty());
}

} // namespace
