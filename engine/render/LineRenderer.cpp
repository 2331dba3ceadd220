/*
 * Stores the points of a line and checks every index, logging a bad one as an error instead of
 * failing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line. Growing adds points at zero, and shrinking keeps the
    // first ones.
    m_positions.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::setPosition(int index, const glm::vec3& position) {
    if (!checkIndex(index)) return;
    m_positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::getPosition(int index) const {
    if (!checkIndex(index)) return glm::vec3(0.0f);
    return m_positions[static_cast<std::size_t>(index)];
}

bool LineRenderer::checkIndex(int index) const {
    // On false, setPosition changes nothing and getPosition returns zero.
    if (index >= 0 && index < positionCount()) return true;
    engine().log().error("line renderer on '{}': point {} is outside its {} points", gameObject().name(),
                         index, positionCount());
    return false;
}

} // namespace engine
