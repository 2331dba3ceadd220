/*
 * Checks where layout groups, a size fitter and plain anchors put their children inside one 400 by
 * 300 group. Most tests set fields on a layout component, force a rebuild and compare child
 * rectangles measured from the group's top-left corner. The last one lets ordinary frames do the
 * layout and then uses a forced rebuild as the reference, so a change the frame pass overlooks
 * shows up as a difference.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <functional>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Expected values are written with y growing downwards, the way padding and rows are read, while
// the transforms have y growing upwards; placed() converts between the two.
struct ChildRect {
    float x, y, width, height; // left and top from the group's top-left corner, y down
};

class LayoutTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = makeCanvas("Canvas", 0);
        m_group = createUiObject(engine(), "Group", &canvas->transform());
        m_group->setSizeDelta({400, 300});
    }

    // Children are created in the order of the sizes, and that order is also the order in which
    // the groups lay them out.
    std::vector<RectTransform*> addChildren(std::vector<glm::vec2> sizes) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            RectTransform* c = createUiObject(engine(), "Child" + std::to_string(i), &m_group->transform());
            c->setSizeDelta(sizes[i]);
            out.push_back(c);
        }
        return out;
    }

    // Where a child sits relative to the group's top-left corner.
    static ChildRect placed(const RectTransform& group, const RectTransform& child) {
        // The rect's y is its bottom edge, so the top is y + height. With a group rect of (-200,
        // -150, 400, 300), a child corner at (-90, 120) becomes x = 110 and y = 150 - 120 = 30.
        // The corner is simply added to the child's position, so this holds only for children that
        // are neither rotated nor scaled.
        const Rect g = group.rect();
        const auto corners = child.localCorners();
        const glm::vec3 topLeft = child.transform().localPosition() + corners[1];
        return {topLeft.x - g.x, (g.y + g.height) - topLeft.y, child.size().x, child.size().y};
    }

    void expectRects(const std::vector<RectTransform*>& children, const std::vector<ChildRect>& expected) {
        // Stops this helper before the loop could index past the shorter list; the calling test
        // carries on.
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const ChildRect r = placed(*m_group, *children[i]);
            SCOPED_TRACE("child " + std::to_string(i));
            EXPECT_FLOAT_EQ(r.x, expected[i].x);
            EXPECT_FLOAT_EQ(r.y, expected[i].y);
            EXPECT_FLOAT_EQ(r.width, expected[i].width);
            EXPECT_FLOAT_EQ(r.height, expected[i].height);
        }
    }

    RectTransform* m_group = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupByTable) {
    // The padding leaves an inner area of 370 by 230. In the first case the second child starts at
    // 10 + 100 + 5 = 115. In the centred case the heights give 30 + (230 - 50) / 2 = 120 and 30 +
    // (230 - 80) / 2 = 105. With both axes controlled the second child starts at 10 + 182.5 + 5 =
    // 197.5.
    struct Case {
        const char* name;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        std::vector<ChildRect> expected;
    };
    // Padding 10 left, 20 right, 30 top, 40 bottom; spacing 5; children 100x50 and 60x80 in a 400x300 group.
    const std::vector<Case> cases = {
        {"no control, no expand, upper left",
         false,
         false,
         false,
         false,
         TextAnchor::UpperLeft,
         {{10, 30, 100, 50}, {115, 30, 60, 80}}},
        {"no control, no expand, middle centre",
         false,
         false,
         false,
         false,
         TextAnchor::MiddleCenter,
         // content 165 wide in 370: starts 102.5 in; heights centred in 230
         {{112.5f, 120, 100, 50}, {217.5f, 105, 60, 80}}},
        {"no control, expand width",
         false,
         false,
         true,
         false,
         TextAnchor::UpperLeft,
         // each slot grows by (370 - 165) / 2 = 102.5, children keep their size at the slot's start
         {{10, 30, 100, 50}, {217.5f, 30, 60, 80}}},
        {"control both, expand both",
         true,
         true,
         true,
         true,
         TextAnchor::UpperLeft,
         // preferred sizes are 0, so each child takes half of 365 and the full inner height 230
         {{10, 30, 182.5f, 230}, {197.5f, 30, 182.5f, 230}}},
    };
    const auto children = addChildren({{100, 50}, {60, 80}});
    auto* group = m_group->gameObject().addComponent<HorizontalLayoutGroup>();
    group->padding = RectOffset(10, 20, 30, 40);
    group->spacing = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A group that controls its children overwrites their sizes, so they are put back for each
        // case. Without this, a case placed after a controlling one would start from that case's
        // sizes, and the order of the table would matter.
        children[0]->setSizeDelta({100, 50});
        children[1]->setSizeDelta({60, 80});
        group->childControlWidth = c.controlWidth;
        group->childControlHeight = c.controlHeight;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        group->childAlignment = c.alignment;
        // Lays out at once, so no frame has to run between setting the fields and measuring.
        LayoutRebuilder::forceRebuildLayoutImmediate(*m_group);
        expectRects(children, c.expected);
    }
}

TEST_F(LayoutTest, VerticalGroupWithPreferredSizesAndFitter) {
    const auto children = addChildren({{100, 50}, {60, 80}, {10, 10}});
    // An inactive child must take neither height nor spacing; if it counted, the fitted height
    // below would grow.
    children[2]->gameObject().setActive(false);
    auto* element = children[1]->gameObject().addComponent<LayoutElement>();
    element->preferredHeight = 120;
    auto* group = m_group->gameObject().addComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    // Aligned to the right edge at 400, the children start at 400 - 100 = 300 and 400 - 60 = 340.
    // The second sits at y = 10, which is the spacing after a first child of height 0.
    group->childAlignment = TextAnchor::UpperRight;
    LayoutRebuilder::forceRebuildLayoutImmediate(*m_group);
    // The first child has no preferred height: it collapses to 0.
    expectRects({children[0], children[1]}, {{300, 0, 100, 0}, {340, 10, 60, 120}});

    auto* fitter = m_group->gameObject().addComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::forceRebuildLayoutImmediate(*m_group);
    // The width is that of the widest active child, 100, and the height is 0 + 10 + 120 = 130.
    EXPECT_EQ(m_group->size(), glm::vec2(100, 130));
}

TEST_F(LayoutTest, GridByTable) {
    // The column step is 100 + 10 = 110 and the row step 50 + 20 = 70, so columns start at 5, 115
    // and 225 and rows at 5, 75 and 145. With no fixed count the inner width of 390 decides: three
    // columns need 320 and fit, four would need 430. From the lower right the same block of cells
    // is filled backwards, so the first child takes (225, 75) and the fourth moves up to the row
    // at 5.
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<glm::vec2> topLefts;
    };
    // Five children of 100x50 with spacing (10, 20) in a 400x300 group, padding 5 all round.
    const std::vector<Case> cases = {
        {"flexible, rows first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {{5, 5}, {115, 5}, {225, 5}, {5, 75}, {115, 75}}},
        {"two columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{5, 5}, {115, 5}, {5, 75}, {115, 75}, {5, 145}}},
        {"two rows, columns first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         {{5, 5}, {5, 75}, {115, 5}, {115, 75}, {225, 5}}},
        {"from the lower right",
         GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         {{225, 75}, {115, 75}, {5, 75}, {225, 5}, {115, 5}}},
    };
    // Deliberately tiny, so that a grid which failed to apply its cell size would be noticed; each
    // expected rectangle is 100 by 50.
    const auto children = addChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* grid = m_group->gameObject().addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = RectOffset(5, 5, 5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        LayoutRebuilder::forceRebuildLayoutImmediate(*m_group);
        std::vector<ChildRect> expected;
        for (glm::vec2 p : c.topLefts)
            expected.push_back({p.x, p.y, 100, 50});
        expectRects(children, expected);
    }
    // Two columns for five children make three rows, hence three cell heights and two gaps in the
    // sum: 220 by 200. The size is asked for without a rebuild, so it has to follow from the
    // fields as they now stand.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    EXPECT_EQ(grid->layoutPreferredSize(), glm::vec2(5 + 100 + 10 + 100 + 5, 5 + 3 * 50 + 2 * 20 + 5));
}

TEST_F(LayoutTest, ResizingAParentKeepsChildrenAnchoredPositions) {
    RectTransform* child = addChildren({{50, 50}})[0];
    child->setAnchors({1, 1}, {1, 1});
    child->setAnchoredPosition({-25, -25});
    m_group->setSizeDelta({200, 100});
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(-25, -25));
    // The anchor is the group's top-right corner, which after the resize lies at (100, 50) from
    // its centre; 25 less on each axis gives (75, 25).
    EXPECT_EQ(child->localPositionInParent(), glm::vec2(75, 25));
    child->setAnchors({0, 0}, {1, 1});
    child->setSizeDelta({-20, -20});
    // With anchors stretched over the parent, sizeDelta is added to the parent's size: 200 - 20
    // and 100 - 20.
    EXPECT_EQ(child->size(), glm::vec2(180, 80));
    child->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    // To be 50 wide in a 200 wide parent the delta becomes 50 - 200 = -150. The other axis keeps
    // its -20.
    EXPECT_EQ(child->sizeDelta(), glm::vec2(-150, -20));
    const auto corners = child->worldCorners();
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 50);
}

// The frame's pass lays a settled layout out only when an input changed: each change below must show after
// the next frames exactly as a full rebuild would place it.
TEST_F(LayoutTest, FramePassSeesEveryKindOfLayoutChange) {
    auto* group = m_group->gameObject().addComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    auto* fitter = m_group->gameObject().addComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const auto children = addChildren({{100, 10}, {120, 10}, {80, 10}});
    auto* element = children[0]->gameObject().addComponent<LayoutElement>();
    element->preferredHeight = 40;
    auto* text = children[1]->gameObject().addComponent<Text>();
    text->setFontSize(20);
    text->setText("one line");
    children[2]->gameObject().addComponent<LayoutElement>()->preferredHeight = 30;

    // The changes build on one another, since nothing is undone between cases. A row may depend on
    // an earlier one, as activating a child needs the row that deactivated it, so they can't be
    // freely reordered.
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The lambdas hold references to the locals above. Destroying children[1] comes last because
    // its pointer, and the text component on it, must not be used by a later row.
    const std::vector<Case> cases = {
        {"spacing field", [&] { group->spacing = 7; }},
        {"padding field", [&] { group->padding.top = 12; }},
        {"alignment field", [&] { group->childAlignment = TextAnchor::UpperCenter; }},
        {"fit mode field", [&] { fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"hand-set size", [&] { element->preferredHeight = 90; }},
        {"text measured again", [&] { text->setText("two\nlines"); }},
        {"rich text field",
         [&] {
             // The markup is settled over two frames first, so the plain write to richText is the
             // only change left for the pass to notice.
             text->setText("<size=40>x</size>");
             engine().runFrames(2);
             text->richText = false;
         }},
        {"child resized",
         [&] {
             children[0]->setSizeDelta({300, 10});
         }},
        {"element ignores layout", [&] { element->ignoreLayout = true; }},
        {"element disabled", [&] { element->setEnabled(false); }},
        {"child deactivated", [&] { children[2]->gameObject().setActive(false); }},
        {"child activated", [&] { children[2]->gameObject().setActive(true); }},
        {"child added",
         [&] {
             RectTransform* extra = createUiObject(engine(), "Extra", &m_group->transform());
             extra->gameObject().addComponent<LayoutElement>()->preferredHeight = 15;
         }},
        {"child moved away", [&] { children[2]->transform().setParent(nullptr); }},
        {"child destroyed", [&] { engine().destroy(&children[1]->gameObject()); }},
    };
    // The group's size comes first, followed by the position and size of each child it has at that
    // moment. A child added or moved away changes the length of the list, so it counts as a
    // difference too. Each child needs a RectTransform.
    const auto snapshot = [&] {
        std::vector<glm::vec4> out{glm::vec4(m_group->size(), 0, 0)};
        for (Transform* child : m_group->transform().children()) {
            const auto* rect = child->gameObject().getComponent<RectTransform>();
            out.emplace_back(glm::vec2(child->localPosition()), rect->size());
        }
        return out;
    };
    // Settles the first layout, so the first case starts from a finished state and not from the
    // setup's own changes.
    engine().runFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot();
        c.change();
        engine().runFrames(2);
        const auto afterFrames = snapshot();
        // Guards the table itself: a change with no visible effect would pass the comparison below
        // even if the pass had missed it.
        EXPECT_NE(afterFrames, before);
        LayoutRebuilder::forceRebuildLayoutImmediate(*m_group);
        // The rebuild must move nothing. If the frames had overlooked the change, it would only be
        // applied here and the two snapshots would differ.
        EXPECT_EQ(snapshot(), afterFrames);
        engine().runFrames(2); // a missed change fixed by the rebuild above settles before the next case
    }
}

} // namespace
