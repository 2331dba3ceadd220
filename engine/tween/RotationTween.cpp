#include "engine/tween/RotationTween.h"

#include <cmath>

namespace engine {

namespace {

// Below this the vector part of a turn is taken as no turn at all.
constexpr float kNoTurn = 1e-7f;
// |w| below this is a half turn, whose direction is ambiguous.
constexpr float kHalfTurn = 1e-6f;

// Picks the sign of a half turn's axis: positive about +y, then +x, then +z.
glm::vec3 canonicalHalfTurnAxis(glm::vec3 axis) {
    const float tie = 1e-6f;
    const float key = std::abs(axis.y) > tie ? axis.y : (std::abs(axis.x) > tie ? axis.x : axis.z);
    return key < 0.0f ? -axis : axis;
}

} // namespace

RotationTween::RotationTween(std::int64_t createdFrame, Getter getter, Setter setter, const glm::quat& value)
    : Tween(createdFrame), m_get(std::move(getter)), m_set(std::move(setter)), m_value(glm::normalize(value)) {}

void RotationTween::shortestTurn(const glm::quat& from, const glm::quat& to, glm::vec3& axis, float& angle) {
    glm::quat turn = glm::normalize(to * glm::inverse(from));
    if (turn.w < 0.0f) turn = -turn;
    const glm::vec3 v(turn.x, turn.y, turn.z);
    const float len = glm::length(v);
    if (len < kNoTurn) {
        axis = glm::vec3(0.0f, 1.0f, 0.0f);
        angle = 0.0f;
        return;
    }
    axis = v / len;
    if (turn.w < kHalfTurn) axis = canonicalHalfTurnAxis(axis);
    angle = 2.0f * std::atan2(len, turn.w);
}

void RotationTween::setEnds(const glm::quat& start, const glm::quat& end) {
    m_start = glm::normalize(start);
    m_end = glm::normalize(end);
    shortestTurn(m_start, m_end, m_axis, m_angle);
}

void RotationTween::captureStart() {
    const glm::quat start = m_get();
    setEnds(start, relative ? start * m_value : m_value);
}

void RotationTween::swapToFrom(bool relativeFrom) {
    const glm::quat current = m_get();
    setEnds(relativeFrom ? current * m_value : m_value, current);
    m_set(m_start);
}

void RotationTween::applyProgress(float p) {
    if (p == 1.0f) {
        m_set(m_end);
        return;
    }
    m_set(glm::normalize(glm::angleAxis(m_angle * p, m_axis) * m_start));
}

} // namespace engine
