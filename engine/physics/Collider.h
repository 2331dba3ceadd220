#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsFields.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// The shape a collider describes, in its object's space (before the object's scale).
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};                             // box
    float radius = 0.5f;                              // sphere, capsule
    float height = 2.0f;                              // capsule, caps included
    int direction = 1;                                // capsule axis: 0 x, 1 y, 2 z
    const std::vector<glm::vec3>* vertices = nullptr; // mesh
    const std::vector<int>* triangles = nullptr;      // mesh, three indices a triangle
};

// A shape on an object that rays, overlaps and other colliders meet. It follows its object's transform.
// Colliders on an object with a Rigidbody, or below one, make up that body's shape; the others are static.
// A trigger reports contacts but never pushes. Disabled colliders and colliders on inactive objects take no
// part in anything. Editor-set values are written through setters, so the physics world knows when to look
// at them: changes take effect before the next step, or the first query of the next frame
// (Physics::syncTransforms applies them at once).
class Collider : public Component {
public:
    static void describe(FieldList<Collider>& fields) {
        fields.property("center", &Collider::center, &Collider::setCenter)
            .property("isTrigger", &Collider::isTrigger, &Collider::setTrigger);
    }

    const glm::vec3& center() const { return m_center; }
    void setCenter(const glm::vec3& center) { assignPhysicsField(m_center, center); }
    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool trigger) { assignPhysicsField(m_isTrigger, trigger); }

    ~Collider() override;

    virtual ColliderGeometry geometry() const = 0;
    ColliderShape shape() const { return geometry().shape; }
    int layer() const;
    // The world-space box around the shape; also while the collider is disabled.
    Bounds bounds() const;
    // The nearest Rigidbody on this object or above it, whose shape this collider is part of.
    Rigidbody* attachedRigidbody() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Collider() = default;

private:
    glm::vec3 m_center{0.0f};
    bool m_isTrigger = false;
};

} // namespace engine
