/*
 * Provides what layout groups share: the children that take part, the alignment arithmetic, and
 * placement measured from the parent's left or top edge. While enabled, a group is registered with
 * LayoutRebuilder, which polls its fields for changes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return getComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        auto* rect = child->gameObject().getComponent<RectTransform>();
        if (rect && !LayoutUtility::ignoresLayout(*rect)) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::onEnable() {
    LayoutRebuilder::addFieldSource(engine(), *this);
}

void LayoutGroup::onDisable() {
    // The rebuilder holds a plain pointer to this group, so it has to be removed before the group
    // is destroyed.
    LayoutRebuilder::removeFieldSource(engine(), *this);
}

bool LayoutGroup::takeFieldChanges() {
    return takeChange(m_seen, Fields{padding, childAlignment});
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    // Anchors are numbered in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5
    // / 3 = 1 gives 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = rectTransform();
    const float available = rect ? rect->size()[axis] : 0.0f;
    // Centred content of 200 in 300 with padding 10 on both sides has a surplus of 80 and starts
    // at 10 + 40 = 50.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingOn(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position) {
    setChildAlongAxis(child, axis, position, child.size()[axis]);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

} // namespace engine
