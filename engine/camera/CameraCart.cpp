/*
 * Moves an object along a path measured by distance. update adds speed times scaled frame time to
 * the stored distance, and both it and setPosition end in place, which brings the distance into
 * range and writes the transform. In every lookup a set path component takes precedence over the
 * plain path.
 */
#include "engine/camera/CameraCart.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CameraCart::setPosition(float distance) {
    // A NaN would pass through the clamp and every later addition, so the cart could not recover
    // from it.
    if (!std::isfinite(distance)) return;
    m_position = distance;
    place();
}

void CameraCart::update() {
    if (!hasPath() || speed == 0.0f) return;
    m_position += speed * engine().time().deltaTime;
    place();
}

float CameraCart::pathLength() const {
    if (const BezierPathComponent* component = pathComponent.get()) return component->length();
    return path ? path->length() : 0.0f;
}

glm::vec3 CameraCart::pointAt(float distance) const {
    if (const BezierPathComponent* component = pathComponent.get())
        return component->pointAtDistance(distance, endOfPath);
    return path->pointAtDistance(distance, endOfPath);
}

glm::vec3 CameraCart::directionAt(float distance) const {
    if (const BezierPathComponent* component = pathComponent.get())
        return component->directionAtDistance(distance, endOfPath);
    return path->directionAtDistance(distance, endOfPath);
}

void CameraCart::place() {
    if (!hasPath()) return;
    const float length = pathLength();
    // On a path 10 long, 12 is held at 10 with Clamp and becomes 2 otherwise. The result is
    // stored, so position() reports the distance in range.
    if (endOfPath == EndOfPath::Clamp) {
        m_position = std::clamp(m_position, 0.0f, length);
    } else if (length > 0.0f) {
        m_position = repeat(m_position, length);
    }
    transform().setPosition(pointAt(m_position));
    if (alignToPath) transform().setRotation(lookRotation(directionAt(m_position)));
}

} // namespace engine
