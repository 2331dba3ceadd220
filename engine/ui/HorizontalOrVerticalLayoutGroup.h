/*
 * Holds the measuring and placing shared by rows and columns, plus the two concrete groups, which
 * differ in the direction flag they pass to the constructor. Size queries and placement both go
 * through the same per-axis totals, so what a parent is told agrees with how the children are laid
 * out. Field edits are noticed by comparing a snapshot when takeFieldChanges is called.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in a row or a column with `spacing` between them. Controlling a child's size
// sets it from the child's layout sizes (minimum to preferred as space allows, then shares of the rest by
// flexible size); force-expand makes every child flexible, so the extra space is shared among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void describe(FieldList<HorizontalOrVerticalLayoutGroup>& fields) {
        fields.inherit<LayoutGroup>()
            .field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
            .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    }

    float spacing = 0.0f;
    // With the defaults, expanding without control spreads children apart instead of stretching
    // them: two children of 100 in a row of 400 each get a share of 200 and, aligned left, sit at
    // 0 and 200.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void setLayoutAlongAxis(int axis) override;
    glm::vec2 layoutMinSize() const override { return {totals(0).min, totals(1).min}; }
    glm::vec2 layoutPreferredSize() const override { return {totals(0).preferred, totals(1).preferred}; }
    glm::vec2 layoutFlexibleSize() const override { return {totals(0).flexible, totals(1).flexible}; }
    bool takeFieldChanges() override {
        // Both results are taken before they are combined; joining the calls with || would skip
        // the second after a change in the first, and m_seen would stay out of date.
        const bool base = LayoutGroup::takeFieldChanges();
        const bool own = takeChange(m_seen, Fields{spacing, childForceExpandWidth, childForceExpandHeight,
                                                   childControlWidth, childControlHeight});
        return base || own;
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    // As returned by totals, min and preferred include the padding; flexible is a plain sum or
    // maximum of weights.
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Sizes childSizes(const RectTransform& child, int axis) const;
    Sizes totals(int axis) const;
    // True for the width of a column and the height of a row, the cases where children do not
    // follow one another.
    bool acrossAxis(int axis) const { return m_vertical != (axis == 1); }

    // A field that affects layout belongs here and in takeFieldChanges. The values there are
    // listed by position, so swapping two bools would still compile.
    struct Fields {
        float spacing = 0.0f;
        bool childForceExpandWidth = false;
        bool childForceExpandHeight = false;
        bool childControlWidth = false;
        bool childControlHeight = false;
        bool operator==(const Fields&) const = default;
    };

    bool m_vertical;
    Fields m_seen;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void describe(FieldList<HorizontalLayoutGroup>& fields) {
        fields.inherit<HorizontalOrVerticalLayoutGroup>();
    }
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void describe(FieldList<VerticalLayoutGroup>& fields) {
        fields.inherit<HorizontalOrVerticalLayoutGroup>();
    }
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
