#pragma once

#include <glm/vec3.hpp>

namespace engine {
class RectTransform;
}

namespace game {

// Draws a UI line from its pivot to an end marker: the end marker goes to the screen point, the pivot turns
// towards it and the line is stretched to the distance between the two anchored positions. Returns that
// length.
float DrawLineToScreenPoint(engine::RectTransform& lineParent, engine::RectTransform& line,
                            engine::RectTransform& endCircle, const glm::vec3& screenPoint);

} // namespace game
