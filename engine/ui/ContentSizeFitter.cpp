/*
 * Resizes a rectangle along one axis to the minimum or preferred size that LayoutUtility reports
 * for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::setLayoutAlongAxis(int axis) {
    RectTransform* rect = getComponent<RectTransform>();
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis returns before anything is measured or written, so its size stays as
    // set elsewhere.
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::minSize(*rect, axis)
                                                : LayoutUtility::preferredSize(*rect, axis);
    rect->setSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace engine
