#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/path/BezierPath.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A Bezier path placed in the world by its object: the anchors are in the object's space, and the
// distance queries answer world points and directions through the object's transform. Distances are
// measured along the path in the object's space (world units while the object is unscaled). The sampled
// path is rebuilt on first use after any of its values changed.
class BezierPathComponent : public Component {
public:
    static void describe(FieldList<BezierPathComponent>& fields) {
        fields.property("anchors", &BezierPathComponent::anchors, &BezierPathComponent::setAnchors)
            .property("closed", &BezierPathComponent::closed, &BezierPathComponent::setClosed)
            .property("angleTolerance", &BezierPathComponent::angleTolerance,
                      &BezierPathComponent::setAngleTolerance)
            .property("minSpacing", &BezierPathComponent::minSpacing, &BezierPathComponent::setMinSpacing);
    }

    const std::vector<BezierAnchor>& anchors() const { return m_anchors; }
    void setAnchors(std::vector<BezierAnchor> anchors);
    bool closed() const { return m_closed; }
    void setClosed(bool closed);
    // Degrees the curve may turn between two sampled vertices.
    float angleTolerance() const { return m_angleTolerance; }
    void setAngleTolerance(float degrees);
    float minSpacing() const { return m_minSpacing; }
    void setMinSpacing(float spacing);

    // The sampled path in the object's space.
    const BezierPath& path() const;
    float length() const { return path().length(); }

    // World-space answers for a distance along the path.
    glm::vec3 pointAtDistance(float distance, EndOfPath end = EndOfPath::Clamp) const;
    glm::vec3 directionAtDistance(float distance, EndOfPath end = EndOfPath::Clamp) const;
    // The distance along the path of the path's point nearest to a world point.
    float closestDistanceAlongPath(const glm::vec3& worldPoint) const;

private:
    void changed() { m_dirty = true; }

    std::vector<BezierAnchor> m_anchors;
    bool m_closed = false;
    float m_angleTolerance = BezierPath::kDefaultAngleToleranceDegrees;
    float m_minSpacing = BezierPath::kDefaultMinSpacing;
    mutable BezierPath m_path;
    mutable bool m_dirty = true;
};

} // namespace engine
