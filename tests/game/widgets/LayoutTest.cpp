/*
 * Checks where four layout components put their children, by loading small trees described in JSON
 * into a test engine and reading the transforms back. The fit does its work in a frame that the
 * test runs, while the grid, the vertical stack and the 3D helper are started by a direct call.
 * The expected numbers are worked out from the sizes in each fixture, so a changed fixture size
 * changes them too.
 */
#include "game/ui/layout/QVUILayoutFit.h"
#include "game/ui/layout/QVUILayoutGrid.h"
#include "game/ui/layout/QVUILayoutVertical.h"
#include "game/ui/layout/QVUtilLayoutHelper.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <glm/gtc/epsilon.hpp>

using namespace widgettest;

namespace {

using LayoutTest = testsupport::EngineTest;

// The tests reach the children by these names, as in Row/C0, so the numbering has to start at 0
// and follow the order of the list.
json Children(int count, json size = {100, 100}) {
    json out = json::array();
    for (int i = 0; i < count; ++i)
        out.push_back(Obj("C" + std::to_string(i), {Rect({{"sizeDelta", size}})}));
    return out;
}

// Allows an absolute difference of 1e-4 in each component and prints the actual vector on failure.
// It is an EXPECT, so the rest of the test still runs.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace

TEST_F(LayoutTest, FitSharesTheWidthByWeightFromTheLeftMargin) {
    // Weights 1 and 3 share 420 - 10 - 10 = 400 units of width: 400 / 4 = 100 for C0 and 300 for
    // C1. Both get the height 100 - 10 - 10 = 80.
    json options = {{{"OccupyValue", 1}, {"ChildRectTransform", Ref("Row/C0")}},
                    {{"OccupyValue", 3}, {"ChildRectTransform", Ref("Row/C1")}}};
    Load(engine(),
         Obj("Row",
             {Rect({{"sizeDelta", {420, 100}}}), Comp("QVUILayoutFit", {{"_spaceLeft", 10},
                                                                        {"_spaceRight", 10},
                                                                        {"_spaceTop", 10},
                                                                        {"_spaceBottom", 10},
                                                                        {"_layoutOptions", options}})},
             Children(2)));
    engine().runFrame();
    auto* first = Find<engine::RectTransform>(engine(), "Row/C0");
    auto* second = Find<engine::RectTransform>(engine(), "Row/C1");
    EXPECT_EQ(first->sizeDelta(), glm::vec2(100.0f, 80.0f));
    EXPECT_EQ(second->sizeDelta(), glm::vec2(300.0f, 80.0f));
    // The row is centred on 0, so its left edge is at -210; C0 starts at -200 and C1 follows 100
    // later without a gap.
    EXPECT_FLOAT_EQ(first->offsetMin().x, -200.0f) << "10 from the left edge of a 420-wide row";
    EXPECT_FLOAT_EQ(second->offsetMin().x, -100.0f);
}

TEST_F(LayoutTest, GridRowsOfFixedCells) {
    struct Case {
        const char* name;
        int count;
        json item;
        glm::vec2 size;
        glm::vec3 last;
    };
    // Both sizes match six columns, two rows and gaps of 16: 6 * 128 + 5 * 16 = 848 by 2 * 128 +
    // 16 = 272, and 6 * 100 + 5 * 16 = 680 by 2 * 50 + 16 = 116. The seventh item opens the second
    // row, so its x is that of the first column, -848 / 2 + 64 = -360.
    const Case cases[] = {
        {"seven square items", 7, {128, 128}, {848, 272}, {-360, 64, 0}},
        {"non-square items step rows by their height", 7, {100, 50}, {680, 116}, {-290, 25, 0}},
    };
    for (const Case& c : cases) {
        // TearDown comes first because the test framework has already called SetUp once; its
        // closing TearDown then matches the last SetUp of the loop.
        TearDown(); // one fresh engine per case
        SetUp();
        Load(engine(), Obj("Grid",
                           {Rect({{"sizeDelta", {1000, 600}}}),
                            Comp("QVUILayoutGrid", {{"_sizeOfItem", c.item}, {"_layoutAtStart", false}})},
                           Children(c.count)));
        auto* grid = Find<game::QVUILayoutGrid>(engine(), "Grid");
        grid->RefreshLayout();
        EXPECT_EQ(grid->GetLayoutSize(), c.size) << c.name;
        ExpectNear(engine().find("Grid/C6")->transform().localPosition(), c.last, c.name);
        // The block is centred on x = 0 and has its bottom at y = 0, so the first cell of the
        // square case is centred at (-424 + 64, 272 - 64) = (-360, 208).
        ExpectNear(engine().find("Grid/C0")->transform().localPosition(),
                   {-c.size.x / 2 + c.item[0].get<float>() / 2, c.size.y - c.item[1].get<float>() / 2, 0},
                   c.name);
    }
}

TEST_F(LayoutTest, TheVerticalStackCentresItsChildren) {
    Load(engine(), Obj("Stack", {Rect(), Comp("QVUILayoutVertical")}, Children(3)));
    Find<game::QVUILayoutVertical>(engine(), "Stack")->RefreshLayout();
    // Neighbours are 132 apart, which leaves 32 between children 100 high. The first child is on
    // top and the middle one of three lands on 0.
    const float ys[] = {132.0f, 0.0f, -132.0f};
    for (int i = 0; i < 3; ++i)
        ExpectNear(engine().find("Stack/C" + std::to_string(i))->transform().localPosition(), {0, ys[i], 0},
                   "child " + std::to_string(i));
}

TEST_F(LayoutTest, ThreeDimensionalPlacementOnACircleAndOnAGrid) {
    json plain = json::array();
    for (int i = 0; i < 4; ++i)
        plain.push_back({{"name", "C" + std::to_string(i)}});
    engine::DocumentResult result = engine::loadDocument(
        engine(),
        json{{"objects",
              {{{"name", "Ring"},
                {"components", json::array({Comp("QVUtilLayoutHelper",
                                                 {{"_layoutMethod", 1}, {"_circleSpreadRadius", 2}})})},
                {"children", plain}}}}},
        "fixture");
    ASSERT_TRUE(result.ok());
    auto* helper = Find<game::QVUtilLayoutHelper>(engine(), "Ring");
    helper->DoLayout();
    // Four children on a radius of 2 stand 90 degrees apart, beginning at +z and going on to -x.
    const glm::vec3 expected[] = {{0, 0, 2}, {-2, 0, 0}, {0, 0, -2}, {2, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::Transform& child = engine().find("Ring/C" + std::to_string(i))->transform();
        ExpectNear(child.localPosition(), expected[i], "circle " + std::to_string(i));
        ExpectNear(child.forward(), -glm::normalize(expected[i]), "faces the centre " + std::to_string(i));
    }
    // Moves the same four children again. Columns 1 apart and rows 2 apart, centred on the origin,
    // give x = -0.5 or 0.5 and z = 1 or -1.
    helper->LayoutRectangle(2, 2, 1.0f, 2.0f, true, false);
    ExpectNear(engine().find("Ring/C0")->transform().localPosition(), {-0.5f, 0, 1}, "first row at +z");
    ExpectNear(engine().find("Ring/C3")->transform().localPosition(), {0.5f, 0, -1}, "last cell");
}
