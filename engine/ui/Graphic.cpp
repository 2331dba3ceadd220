/*
 * Finds the rectangle and canvas a graphic belongs to and tests points against that rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

bool Graphic::raycastHit(const glm::vec2& p) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return false;
    const Rect r = rect->rect();
    // Edges count as inside on all four sides, so a point on the border shared by two touching
    // rectangles hits both.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace engine
