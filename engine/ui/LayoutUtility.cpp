/*
 * Settles an object's layout sizes from its enabled ILayoutSource components by priority, and
 * passes each answer to LayoutRebuilder::noteRead, the record of what a layout depended on.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class Read> float sourceValue(const RectTransform& rect, int axis, Read read) {
    float best = 0.0f;
    int bestPriority = -1000000;
    for (const auto& c : rect.gameObject().components()) {
        if (!c->enabled()) continue;
        const auto* source = dynamic_cast<const ILayoutSource*>(c.get());
        if (!source) continue;
        const float v = read(*source)[axis];
        // A negative value means the source has no say on this size, so it can't block a source of
        // lower priority.
        if (v < 0.0f) continue;
        const int priority = source->layoutPriority();
        // A higher priority wins even with a smaller value; equal priorities take the larger.
        // Sources of 90 at priority 0 and 40 at priority 1 give 40; another 60 at priority 1 makes
        // it 60.
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

} // namespace

float LayoutUtility::minSize(const RectTransform& rect, int axis) {
    const float min = sourceValue(rect, axis, [](const ILayoutSource& s) { return s.layoutMinSize(); });
    LayoutRebuilder::noteRead(rect, axis, 0, min);
    return min;
}

float LayoutUtility::preferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        sourceValue(rect, axis, [](const ILayoutSource& s) { return s.layoutPreferredSize(); });
    // Goes through minSize, so the minimum is noted as a read of its own besides the preferred
    // size.
    const float min = minSize(rect, axis);
    const float result = preferred > min ? preferred : min;
    LayoutRebuilder::noteRead(rect, axis, 1, result);
    return result;
}

float LayoutUtility::flexibleSize(const RectTransform& rect, int axis) {
    const float flexible =
        sourceValue(rect, axis, [](const ILayoutSource& s) { return s.layoutFlexibleSize(); });
    LayoutRebuilder::noteRead(rect, axis, 2, flexible);
    return flexible;
}

bool LayoutUtility::ignoresLayout(const RectTransform& rect) {
    for (const LayoutElement* e : rect.gameObject().getComponents<LayoutElement>()) {
        if (e->enabled() && e->ignoreLayout) return true;
    }
    return false;
}

} // namespace engine
