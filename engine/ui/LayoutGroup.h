#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/ui/LayoutElement.h"

#include <vector>

namespace engine {

class RectTransform;

// Insets in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void describe(FieldList<RectOffset>& fields) {
        fields.field("left", &RectOffset::left)
            .field("right", &RectOffset::right)
            .field("top", &RectOffset::top)
            .field("bottom", &RectOffset::bottom);
    }

    RectOffset() = default;
    RectOffset(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Places the active children of its rectangle (those with a rectangle transform that do not ignore
// layout) and reports the size it needs to the layout of its parent. Children are anchored to the
// top-left corner of the group as they are placed.
class LayoutGroup : public Component, public ILayoutSource, public LayoutFieldSource {
public:
    static void describe(FieldList<LayoutGroup>& fields) {
        fields.field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
    }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children along one axis (0 horizontal, 1 vertical).
    virtual void setLayoutAlongAxis(int axis) = 0;
    void setLayout() {
        setLayoutAlongAxis(0);
        setLayoutAlongAxis(1);
    }

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;

    void onEnable() override;
    void onDisable() override;
    bool takeFieldChanges() override;

protected:
    // 0, 0.5 or 1: left to right horizontally, top to bottom vertically.
    float alignmentOnAxis(int axis) const;
    // Where content of the given size (padding excluded) starts along the axis, from the left or top.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    float paddingOn(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    static void setChildAlongAxis(RectTransform& child, int axis, float position);
    static void setChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    struct Fields {
        RectOffset padding;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        bool operator==(const Fields&) const = default;
    };
    Fields m_seen;
};

} // namespace engine
