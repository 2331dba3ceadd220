#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A polyline through its points, drawn with its material.
class LineRenderer : public Renderer {
public:
    static void describe(FieldList<LineRenderer>& fields) {
        fields.inherit<Renderer>().field("positions", &LineRenderer::m_positions);
    }

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Growing adds points at the origin; a negative count is taken as 0.
    void setPositionCount(int count);
    // An index outside the points is reported and ignored (and reads as the origin).
    void setPosition(int index, const glm::vec3& position);
    glm::vec3 getPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return m_positions; }
    void setPositions(std::vector<glm::vec3> positions) { m_positions = std::move(positions); }

private:
    bool checkIndex(int index) const;

    std::vector<glm::vec3> m_positions;
};

} // namespace engine
