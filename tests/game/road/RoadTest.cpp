/*
 * Builds small scenes from JSON and checks road pieces, the road map and path joining in them, and
 * checks cell indices as plain values. The two fixtures each load a scene and hand back the
 * component under test, and the test then triggers the work, by calling a method or running a
 * frame. Results are read back from the scene itself: texture scale from the renderer's material,
 * positions and names from the children of the road root. Loading comes first, since the helpers
 * look their objects up by name or path.
 */
#include "engine/data/Resources.h"
#include "engine/path/BezierPathComponent.h"
#include "engine/render/Material.h"
#include "game/map/road/QVCellIndex.h"
#include "game/map/road/QVPfRoadBase.h"
#include "game/map/road/QVPfRoadMap.h"
#include "game/map/road/QVRoadPath.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <unordered_set>

using namespace widgettest;

namespace {

class RoadTest : public testsupport::EngineTest {
protected:
    // A road piece whose scaling root has local scale z `z`; a material index of `materialIndex`.
    game::QVPfRoadBase* Piece(float z, int materialIndex) {
        Load(engine(), json{{"name", "Road"},
                            {"components",
                             {Comp("MeshRenderer", {{"materials", {"Materials/FurnitureInstallable1"}}}),
                              Comp("QVPfRoadBase", {{"_scalingRoot", Ref("Road/Scale")},
                                                    {"_meshFloorTexture", Ref("Road", "MeshRenderer")},
                                                    {"_materialIndex", materialIndex}})}},
                            {"children", {{{"name", "Scale"}, {"components", json::array()}}}}});
        // The child is scaled only after Load has returned, so a texture scale worked out during
        // the load cannot have seen `z`. The tests therefore call _UpdateTextureScale or run a
        // frame before they compare scales.
        engine::GameObject* road = engine().find("Road");
        road->transform().find("Scale")->setLocalScale(glm::vec3(1.0f, 1.0f, z));
        return road->getComponent<game::QVPfRoadBase>();
    }
    // Looks the scale up under the property name that the piece itself publishes, so test and
    // component cannot drift apart on the name.
    static glm::vec2 ScaleOf(game::QVPfRoadBase* piece) {
        auto* renderer = piece->gameObject().getComponent<engine::MeshRenderer>();
        return renderer->material()->getTextureScale(game::QVPfRoadBase::TexturePropertyName);
    }
};

// With z = 2 the expected y repeat is 2 * 5 = 10, while x stays at 1.
TEST_F(RoadTest, TheFloorTextureRepeatsFiveTimesPerUnitOfLengthOnItsOwnMaterial) {
    game::QVPfRoadBase* piece = Piece(2.0f, 0);
    piece->_UpdateTextureScale();
    EXPECT_EQ(ScaleOf(piece), glm::vec2(1.0f, 10.0f));
    auto* renderer = piece->gameObject().getComponent<engine::MeshRenderer>();
    // An instanced slot 0 means the scale went to this renderer's own copy and not to the asset
    // that other renderers may share.
    EXPECT_TRUE(renderer->isInstanced(0)) << "the shared material keeps its scale";
}

TEST_F(RoadTest, ANegativeMaterialIndexSkipsTheWakeButTheStartStillScales) {
    game::QVPfRoadBase* piece = Piece(2.0f, -1);
    auto* renderer = piece->gameObject().getComponent<engine::MeshRenderer>();
    // This has to be checked before a frame runs, because it is about the state the load leaves
    // behind: with index -1 the slot has no copy of its own yet.
    EXPECT_FALSE(renderer->isInstanced(0));
    engine().runFrames(1);
    EXPECT_EQ(ScaleOf(piece), glm::vec2(1.0f, 10.0f));
}

class RoadMapTest : public testsupport::EngineTest {
protected:
    // Root is created without children, so its child count later equals the number of pieces
    // built. The tests look only at transforms and names, not at what the prefab shows.
    game::QVPfRoadMap* Map(int count) {
        Load(engine(), json{{"name", "Map"},
                            {"components",
                             {Comp("QVPfRoadMap", {{"_prefabRoad", "Prefabs/UI/QVPfUIPendingCircle"},
                                                   {"_rootRoad", Ref("Map/Root")},
                                                   {"_roadPieceCount", count}})}},
                            {"children", {{{"name", "Root"}, {"components", json::array()}}}}});
        return engine().find("Map")->getComponent<game::QVPfRoadMap>();
    }
};

TEST_F(RoadMapTest, PiecesSitOneLengthApartAndANewBuildReplacesTheOld) {
    game::QVPfRoadMap* map = Map(3);
    ASSERT_TRUE(map->BuildRoad());
    // The second build is the point of the test: if it added to the first, the root would hold 6
    // children and not 3.
    ASSERT_TRUE(map->BuildRoad());
    engine::Transform* root = engine().find("Map/Root") ? &engine().find("Map/Root")->transform() : nullptr;
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Pieces are 8 units long along z, so the three stand at 0, 8 and 16.
        EXPECT_EQ(root->child(i)->localPosition(), glm::vec3(0.0f, 0.0f, 8.0f * i));
        const std::string& name = root->child(i)->gameObject().name();
        const std::string suffix = "[" + std::to_string(i + 1) + "]";
        EXPECT_TRUE(name.ends_with(suffix)) << name;
        // A suffix added to an already numbered name would end in "[1][1]", which the test for
        // "][1]" catches. The suffix counts from 1 while the child index counts from 0.
        EXPECT_FALSE(name.ends_with("]" + suffix)) << "one suffix per build: " << name;
    }
}

TEST_F(RoadMapTest, ACountOfZeroLeavesTheRootEmpty) {
    game::QVPfRoadMap* map = Map(0);
    // A count of zero is reported as false, not as a successful build of nothing.
    EXPECT_FALSE(map->BuildRoad());
    EXPECT_EQ(engine().find("Map/Root")->transform().childCount(), 0);
}

TEST_F(RoadMapTest, JoiningPathsDropsEachLaterPathsFirstPoint) {
    // Places `count` points one unit apart from x0. The first line covers x = 0 to 4 and the
    // second x = 4 to 7, so they share the point at x = 4.
    auto line = [](int count, float x0) {
        std::vector<glm::vec3> points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(x0 + i, 0.0f, 0.0f);
        return engine::BezierPath::throughPoints(points, false, 0.3f, 0.0f);
    };
    const engine::BezierPath first = line(5, 0.0f);
    const engine::BezierPath second = line(4, 4.0f);
    std::vector<glm::vec3> joined;
    game::QVRoadPath::_AddPathPoint(joined, first, true, true);
    game::QVRoadPath::_AddPathPoint(joined, second, false, true);
    ASSERT_EQ(first.vertices().size(), 5u);
    ASSERT_EQ(second.vertices().size(), 4u);
    // 5 + 4 vertices less the shared one give 8. The first call passes true as its third argument
    // and keeps its first point; the second passes false and drops it.
    EXPECT_EQ(joined.size(), 8u);

    engine::GameObject* a = engine().createObject("A");
    engine::GameObject* b = engine().createObject("B");
    auto* pathA = a->addComponent<engine::BezierPathComponent>();
    auto* pathB = b->addComponent<engine::BezierPathComponent>();
    pathA->setAnchors(first.anchors());
    pathB->setAnchors(second.anchors());
    game::QVRoadPath road;
    // An empty list of paths is refused and leaves the road without a path.
    EXPECT_FALSE(road.BuildPath({}, nullptr));
    EXPECT_FALSE(road.HasPath());
    ASSERT_TRUE(road.BuildPath({pathA, pathB}, &a->transform()));
    EXPECT_TRUE(road.HasPath());
    EXPECT_EQ(road.Points().front(), glm::vec3(0.0f));
    // The joined road starts at the first path's x = 0 and ends at the second path's last anchor,
    // 4 + 3 = 7.
    EXPECT_EQ(road.Points().back(), glm::vec3(7.0f, 0.0f, 0.0f));
    road.Clear();
    EXPECT_FALSE(road.HasPath());
}

TEST(CellIndexTest, ValidityEqualityHashAndText) {
    using game::QVCellIndex;
    EXPECT_TRUE(QVCellIndex(0, 0).IsValid());
    EXPECT_FALSE(QVCellIndex(-1, 0).IsValid());
    EXPECT_FALSE(QVCellIndex(0, -1).IsValid());
    EXPECT_TRUE(QVCellIndex(1, 2) == QVCellIndex(1, 2));
    EXPECT_TRUE(QVCellIndex::Equals(QVCellIndex(1, 2), QVCellIndex(1, 2)));
    EXPECT_FALSE(QVCellIndex(1, 2) == QVCellIndex(2, 1));
    EXPECT_TRUE(QVCellIndex(1, 2) != QVCellIndex(2, 1));
    // The hash puts x in the upper 16 bits and y in the lower: 1 * 65536 + 2 = 65538.
    EXPECT_EQ(QVCellIndex(1, 2).GetHashCode(), 65538);
    EXPECT_EQ(QVCellIndex::GetHashCode(QVCellIndex(1, 2)), QVCellIndex(1, 2).GetHashCode());
    // The shift wraps in 32 bits: x = 0x10000 shifts out entirely.
    EXPECT_EQ(QVCellIndex(0x10000, 5).GetHashCode(), 5);
    // All bits of -1 are set, so after the shift the upper 16 remain set and the lower 16 are
    // clear.
    EXPECT_EQ(QVCellIndex(-1, 0).GetHashCode(), static_cast<std::int32_t>(0xFFFF0000u));
    EXPECT_EQ(QVCellIndex(3, -1).ToString(), "(3,-1)");
    // Three values go in and two stay: the repeated (1,2) is dropped only if hash and equality
    // agree on it.
    std::unordered_set<QVCellIndex> cells{QVCellIndex(1, 2), QVCellIndex(1, 2), QVCellIndex(2, 1)};
    EXPECT_EQ(cells.size(), 2u);
}

} // namespace
