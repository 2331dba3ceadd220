/*
 * Turns pointer positions into a tilt and moves the handle to match. A press sets m_held and a
 * drag updates the tilt while it is set; release and disabling both go through reset.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

#include <algorithm>

namespace engine {

void OnScreenJoystick::show(bool visible) {
    gameObject().setActive(visible);
}

bool OnScreenJoystick::isShown() const {
    return gameObject().activeInHierarchy();
}

void OnScreenJoystick::onPointerDown(PointerEventData& event) {
    m_held = true;
    follow(event.position);
}

void OnScreenJoystick::onDrag(PointerEventData& event) {
    // Disabling the stick in the middle of a drag clears m_held, so the rest of that drag is
    // ignored until a new press.
    if (m_held) follow(event.position);
}

void OnScreenJoystick::onPointerUp(PointerEventData& /*event*/) {
    reset();
}

void OnScreenJoystick::follow(const glm::vec2& screenPoint) {
    const auto* rect = getComponent<RectTransform>();
    glm::vec2 local;
    // When the point cannot be converted, or the radius below is not positive, the last tilt
    // stays.
    if (!rect || !screenPointToLocalPointInRectangle(*rect, screenPoint, local)) return;
    const Rect r = rect->rect();
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const float radius = std::min(r.width, r.height) * 0.5f * handleRange;
    if (radius <= 0.0f) return;
    glm::vec2 v = (local - centre) / radius;
    const float length = glm::length(v);
    // In a 200 by 100 rectangle with handleRange 1 the radius is 50: a pointer 30 right of the
    // centre gives (0.6, 0), one 100 right is cut to (1, 0). The dead zone compares in the same
    // unit and does not rescale, so with 0.2 the tilt jumps from 0 to 0.2 at its edge.
    if (length > 1.0f) v /= length;
    m_value = length < deadZone ? glm::vec2(0.0f) : v;
    moveHandle();
}

void OnScreenJoystick::reset() {
    m_held = false;
    m_value = glm::vec2(0.0f);
    moveHandle();
}

void OnScreenJoystick::moveHandle() {
    RectTransform* h = handle.get();
    const auto* rect = getComponent<RectTransform>();
    if (!h || !rect) return;
    const glm::vec2 size = rect->size();
    // Undoes the scaling of follow: a tilt of 0.6 at radius 50 moves the handle by 30.
    h->setAnchoredPosition(m_value * std::min(size.x, size.y) * 0.5f * handleRange);
}

} // namespace engine
