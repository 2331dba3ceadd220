#pragma once

#include "engine/core/Component.h"
#include "engine/path/BezierPath.h"

#include <memory>

namespace engine {

// Carries its object along a Bezier path at `speed` units per second of game time, facing the direction of
// travel when `alignToPath` is set. `position` is the distance along the path; past the ends it is held
// there or wraps around, as `endOfPath` says.
class CameraCart : public Component {
public:
    std::shared_ptr<const BezierPath> path;
    float speed = 0.0f;
    EndOfPath endOfPath = EndOfPath::Clamp;
    bool alignToPath = true;

    float position() const { return m_position; }
    // Moves the cart there at once.
    void setPosition(float distance);
    void setSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

    void start() override { place(); }
    void update() override;

private:
    void place();
    float m_position = 0.0f;
};

} // namespace engine
