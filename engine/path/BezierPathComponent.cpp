/*
 * Keeps a path's values with a cached sampling of them, and converts queries between world and
 * object space. Setters only mark the cache stale, so several changes in a row cost one rebuild,
 * made by path() at the next query. Points and directions are transformed on the way out, query
 * points on the way in.
 */
#include "engine/path/BezierPathComponent.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

void BezierPathComponent::setAnchors(std::vector<BezierAnchor> anchors) {
    m_anchors = std::move(anchors);
    changed();
}

void BezierPathComponent::setClosed(bool closed) {
    m_closed = closed;
    changed();
}

// A value that is no number keeps the previous one: a NaN tolerance would make every query NaN.
void BezierPathComponent::setAngleTolerance(float degrees) {
    if (!std::isfinite(degrees)) return;
    m_angleTolerance = degrees;
    changed();
}

void BezierPathComponent::setMinSpacing(float spacing) {
    if (!std::isfinite(spacing)) return;
    m_minSpacing = spacing;
    changed();
}

const BezierPath& BezierPathComponent::path() const {
    if (m_dirty) {
        m_path = BezierPath(m_anchors, m_closed, m_angleTolerance, m_minSpacing);
        m_dirty = false;
    }
    return m_path;
}

glm::vec3 BezierPathComponent::pointAtDistance(float distance, EndOfPath end) const {
    return transform().transformPoint(path().pointAtDistance(distance, end));
}

glm::vec3 BezierPathComponent::directionAtDistance(float distance, EndOfPath end) const {
    // Scale changes the vector's length, so it is normalised again; if the scale flattens it to
    // almost nothing, the object's forward direction answers.
    const glm::vec3 world = transform().transformVector(path().directionAtDistance(distance, end));
    const float len = glm::length(world);
    return len > 1e-6f ? world / len : transform().forward();
}

float BezierPathComponent::closestDistanceAlongPath(const glm::vec3& worldPoint) const {
    return path().closestDistanceAlongPath(transform().inverseTransformPoint(worldPoint));
}

} // namespace engine
