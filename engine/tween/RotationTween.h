#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace engine {

// A tween of a rotation along the shortest arc from start to end. The turn is kept as an axis and an
// angle, so an overshooting ease turns on past the end instead of snapping back. A turn of exactly half a
// circle has two shortest arcs; it takes the one that turns positively about +y (for a turn about any
// other axis, the axis whose first non-zero component of y, x, z is positive).
class RotationTween : public Tween {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(const glm::quat&)>;

    // With `relative`, `value` is a turn applied in the target's own frame (start * value).
    RotationTween(std::int64_t createdFrame, Getter getter, Setter setter, const glm::quat& value);

    const glm::quat& startValue() const { return m_start; }
    const glm::quat& endValue() const { return m_end; }

    // The shortest turn taking `from` to `to`, as an axis and an angle in radians in [0, pi].
    static void shortestTurn(const glm::quat& from, const glm::quat& to, glm::vec3& axis, float& angle);

protected:
    void captureStart() override;
    void swapToFrom(bool relativeFrom) override;
    void applyProgress(float p) override;

private:
    void setEnds(const glm::quat& start, const glm::quat& end);

    Getter m_get;
    Setter m_set;
    glm::quat m_value;
    glm::quat m_start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_end{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_axis{0.0f, 1.0f, 0.0f};
    float m_angle = 0.0f;
};

} // namespace engine
