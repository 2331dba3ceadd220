#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/path/BezierPath.h"
#include "engine/path/BezierPathComponent.h"

#include <memory>

namespace engine {

// Carries its object along a Bezier path at `speed` units per second of game time, facing the direction of
// travel when `alignToPath` is set. `position` is the distance along the path; past the ends it is held
// there or wraps around, as `endOfPath` says. The path is a path component in the scene (`pathComponent`,
// "path" in documents, followed in its object's space) or, without one, `path` in world space.
class CameraCart : public Component {
public:
    static void describe(FieldList<CameraCart>& fields) {
        fields.field("path", &CameraCart::pathComponent)
            .field("speed", &CameraCart::speed)
            // Kept as given: the cart is placed on the path when it starts.
            .field("position", &CameraCart::m_position)
            .field("endOfPath", &CameraCart::endOfPath)
            .field("alignToPath", &CameraCart::alignToPath);
    }

    std::shared_ptr<const BezierPath> path;
    Ref<BezierPathComponent> pathComponent;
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
    bool hasPath() const { return pathComponent || path; }
    float pathLength() const;
    glm::vec3 pointAt(float distance) const;
    glm::vec3 directionAt(float distance) const;
    void place();

    float m_position = 0.0f;
};

} // namespace engine
