#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

enum CollisionFlags : std::uint32_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

// An upright capsule moved by code: move() slides it along the static colliders in its way. It is itself a
// solid collider that rays, overlaps and triggers meet, and that dynamic bodies bounce off. It applies no
// gravity of its own: callers add it to the delta.
class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController&) = delete;
    CharacterController& operator=(const CharacterController&) = delete;

    // Surfaces steeper than this (degrees) count as walls, flatter ones as ground. Read by move() only, so
    // it stays a plain field.
    float slopeLimit = 45.0f;

    static void describe(FieldList<CharacterController>& fields) {
        fields.inherit<Collider>()
            .property("radius", &CharacterController::radius, &CharacterController::setRadius)
            .property("height", &CharacterController::height, &CharacterController::setHeight)
            .field("slopeLimit", &CharacterController::slopeLimit);
    }

    float radius() const { return m_radius; }
    void setRadius(float radius) { assignPhysicsField(m_radius, radius); }
    float height() const { return m_height; }
    void setHeight(float height) { assignPhysicsField(m_height, height); }

    ColliderGeometry geometry() const override;

    // Moves by `delta` (world units), colliding with and sliding along static, solid colliders.
    // Returns which sides touched something; does nothing while the controller is disabled or inactive.
    std::uint32_t move(const glm::vec3& delta);
    // Touched ground during the last move.
    bool isGrounded() const { return m_grounded; }
    std::uint32_t collisionFlags() const { return m_flags; }

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    bool m_grounded = false;
    std::uint32_t m_flags = CollisionNone;
};

} // namespace engine
