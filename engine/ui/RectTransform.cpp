/*
 * Computes UI rectangles on demand from anchors, pivot and size delta, and keeps the position only
 * in the Transform. Sizes are resolved recursively up the chain of parent rectangles, and the
 * anchored position is derived by subtracting a reference point from the local position. Since
 * that point moves with the geometry, setters go through changeGeometry, which holds the anchored
 * positions of the subtree steady. Real changes end in layoutChanged, which has the next layout
 * pass run.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* createUiObject(Engine& engine, std::string name, Transform* parent) {
    GameObject* object = engine.createObject(std::move(name), parent);
    object->setLayer(Layers::UI);
    auto* rect = object->addComponent<RectTransform>();
    object->transform().setLocalPosition(glm::vec3(0.0f));
    return rect;
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : glm::vec2(0.0f);
}

// With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 400 - 20
// = 380. Without a parent rectangle the size is the size delta alone.
glm::vec2 RectTransform::size() const {
    return parentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return Rect(-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y);
}

// In the parent's local space, whose origin is the parent's pivot. A parent 800 wide with pivot
// 0.5 starts at -400; anchors 0.25 to 0.75 with this pivot at 0 give -400 + 800 * 0.25 = -200.
glm::vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.0f);
    const Rect p = parent->rect();
    const glm::vec2 anchorPoint = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return p.position() + p.size() * anchorPoint;
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - anchorReference();
}

glm::vec2 RectTransform::localPositionInParent() const {
    return glm::vec2(transform().localPosition());
}

void RectTransform::setAnchoredPosition(const glm::vec2& v) {
    const glm::vec2 p = anchorReference() + v;
    const float z = transform().localPosition().z;
    // An unchanged position must not mark the layout, or a settled layout that writes the same
    // values would run again every frame.
    if (glm::vec3(p, z) == transform().localPosition()) return;
    transform().setLocalPosition(glm::vec3(p, z));
    layoutChanged();
}

void RectTransform::onEnable() {
    layoutChanged();
}

void RectTransform::onDisable() {
    layoutChanged();
}

void RectTransform::layoutChanged() {
    LayoutRebuilder::markLayoutForRebuild(engine());
}

// Stops at a child without a RectTransform: parentRect looks only at the direct parent, so
// rectangles below such a child don't depend on this one.
void RectTransform::collect(std::vector<Saved>& out) {
    out.push_back(Saved{this, anchoredPosition()});
    for (Transform* child : transform().children()) {
        if (auto* rect = child->gameObject().getComponent<RectTransform>()) rect->collect(out);
    }
}

// Anchored positions are what stays put when a rectangle changes: save this subtree's, change, restore them
// parents first (a child's reference point depends on its parent's new rectangle only).
// Writing the geometry a rectangle already has (as a settled layout does) costs nothing and leaves the
// layout settled.
template <class Mutate> void RectTransform::changeGeometry(Mutate mutate) {
    const Geometry before = geometry();
    mutate();
    const Geometry after = geometry();
    if (after == before) return;
    // Anchored positions are computed from the live fields, so the old geometry has to be back in
    // place while they are collected.
    setGeometry(before);
    std::vector<Saved> saved;
    collect(saved);
    setGeometry(after);
    for (const Saved& s : saved)
        s.rect->setAnchoredPosition(s.anchoredPosition);
    // Marked here as well, since a resize may move no Transform: a centred child of a centred
    // rectangle keeps its local position.
    layoutChanged();
}

void RectTransform::setAnchorMin(const glm::vec2& v) {
    changeGeometry([&] { m_anchorMin = v; });
}
void RectTransform::setAnchorMax(const glm::vec2& v) {
    changeGeometry([&] { m_anchorMax = v; });
}
void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    changeGeometry([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}
void RectTransform::setPivot(const glm::vec2& v) {
    changeGeometry([&] { m_pivot = v; });
}
void RectTransform::setSizeDelta(const glm::vec2& v) {
    changeGeometry([&] { m_sizeDelta = v; });
}

std::array<glm::vec3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    std::array<glm::vec3, 4> corners = localCorners();
    for (glm::vec3& c : corners)
        c = transform().transformPoint(c);
    return corners;
}

// Solves size() for the size delta: a width of 600 under a parent 800 wide with anchors 0 and 1
// needs a delta of 600 - 800 = -200.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float newSize) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = m_sizeDelta;
    delta[i] = newSize - parentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float newSize) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    changeGeometry([&] {
        const float anchor = fromEnd ? 1.0f : 0.0f;
        m_anchorMin[axis] = anchor;
        m_anchorMax[axis] = anchor;
        m_sizeDelta[axis] = newSize;
    });
    glm::vec2 position = anchoredPosition();
    // The position is that of the pivot, measured from the edge. Right edge, inset 10, size 100,
    // pivot 0.5: -10 - 50 = -60, which puts the rectangle's right side at -10. The left edge gives
    // 10 + 50 = 60.
    position[axis] = fromEnd ? -inset - newSize * (1.0f - m_pivot[axis]) : inset + newSize * m_pivot[axis];
    setAnchoredPosition(position);
}

} // namespace engine
