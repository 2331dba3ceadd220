/*
 * Places the end marker first, then derives the line's angle from world positions and its length
 * from anchored positions.
 */
#include "game/ui/tutorial/LineToScreenPoint.h"

#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {

float DrawLineToScreenPoint(engine::RectTransform& lineParent, engine::RectTransform& line,
                            engine::RectTransform& endCircle, const glm::vec3& screenPoint) {
    endCircle.transform().setPosition(screenPoint);
    const glm::vec3 from = lineParent.transform().position();
    // An offset of (30, 40) gives about 53.1 degrees; a line at zero degrees runs to the right.
    const float angle = glm::degrees(std::atan2(screenPoint.y - from.y, screenPoint.x - from.x));
    lineParent.transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
    const float length = glm::distance(lineParent.anchoredPosition(), endCircle.anchoredPosition());
    // Only the width changes; the line keeps its thickness.
    line.setSizeDelta(glm::vec2(length, line.sizeDelta().y));
    return length;
}

} // namespace game
