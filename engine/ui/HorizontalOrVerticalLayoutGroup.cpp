/*
 * Measures children and places them in one line. childSizes gives one child's minimum, preferred
 * and flexible size, totals combines these over the children, and setLayoutAlongAxis shares out
 * the rectangle's size from both. Totals and placement each have two paths: along the line sizes
 * add up, across it the largest child decides. Sizes are measured anew on each call rather than
 * kept.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                   int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (control) {
        s.min = LayoutUtility::minSize(child, axis);
        s.preferred = LayoutUtility::preferredSize(child, axis);
        s.flexible = LayoutUtility::flexibleSize(child, axis);
    } else {
        // With minimum and preferred equal, the blend between them in setLayoutAlongAxis leaves an
        // uncontrolled child's share at its current size.
        s.min = s.preferred = child.size()[axis];
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::totals(int axis) const {
    const float pad = paddingOn(axis);
    Sizes total{pad, pad, 0.0f};
    const auto children = rectChildren();
    for (const RectTransform* child : children) {
        const Sizes s = childSizes(*child, axis);
        if (acrossAxis(axis)) {
            total.min = std::max(s.min + pad, total.min);
            total.preferred = std::max(s.preferred + pad, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added a spacing for each child, but there is one gap fewer than children.
    if (!acrossAxis(axis) && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    // A child may report a minimum above its preferred size; this keeps the range used for
    // blending from being negative.
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::setLayoutAlongAxis(int axis) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = alignmentOnAxis(axis);
    const auto children = rectChildren();

    if (acrossAxis(axis)) {
        const float inner = size - paddingOn(axis);
        for (RectTransform* child : children) {
            const Sizes s = childSizes(*child, axis);
            // A flexible child may fill the inner space, others stop at their preferred size, and
            // none goes below its minimum. With inner 200, minimum 50 and preferred 120 the result
            // is 120, or 200 if flexible.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            const float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                setChildAlongAxis(*child, axis, start + (required - child->size()[axis]) * alignment);
            }
        }
        return;
    }

    const Sizes total = totals(axis);
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // No child can take the surplus, so the whole line is shifted by the alignment.
            // Padding comes off here because startOffset adds it again.
            position = startOffset(axis, total.preferred - paddingOn(axis));
        } else {
            perFlexible = surplus / total.flexible;
        }
    }
    // A size of 150 between totals of 100 and 200 gives 0.5, so each child gets half of its own
    // way from minimum to preferred. Equal totals would divide by zero.
    const float minToPreferred =
        total.min != total.preferred
            ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
            : 0.0f;
    for (RectTransform* child : children) {
        const Sizes s = childSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control) {
            setChildAlongAxis(*child, axis, position, childSize);
        } else {
            // An uncontrolled child keeps its size and is only aligned inside its share.
            setChildAlongAxis(*child, axis, position + (childSize - child->size()[axis]) * alignment);
        }
        position += childSize + spacing;
    }
}

} // namespace engine
