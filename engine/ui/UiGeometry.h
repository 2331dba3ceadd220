#pragma once

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// Conversions between screen pixels (origin bottom left) and the spaces of UI rectangles. A rectangle on
// no canvas is treated as an overlay (world space is screen space).

// The point of `rect`'s own space under a screen point; false when the canvas cannot map it.
bool screenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                        glm::vec2& localPoint);
bool rectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint);
// The screen point of a world point on `rect`'s canvas.
glm::vec2 uiWorldToScreenPoint(const RectTransform& rect, const glm::vec3& worldPoint);
// The screen point of a rectangle's centre (what a test taps to press it).
glm::vec2 screenCenterOf(const RectTransform& rect);

} // namespace engine
