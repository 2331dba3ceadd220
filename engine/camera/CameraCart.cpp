#include "engine/camera/CameraCart.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CameraCart::setPosition(float distance) {
    if (!std::isfinite(distance)) return;
    m_position = distance;
    place();
}

void CameraCart::update() {
    if (!path || speed == 0.0f) return;
    m_position += speed * engine().time().deltaTime;
    place();
}

void CameraCart::place() {
    if (!path) return;
    const float length = path->length();
    if (endOfPath == EndOfPath::Clamp) {
        m_position = std::clamp(m_position, 0.0f, length);
    } else if (length > 0.0f) {
        m_position = repeat(m_position, length);
    }
    transform().setPosition(path->pointAtDistance(m_position, endOfPath));
    if (alignToPath) transform().setRotation(lookRotation(path->directionAtDistance(m_position, endOfPath)));
}

} // namespace engine
