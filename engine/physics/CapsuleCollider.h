#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` includes both caps and is never less than the diameter.
class CapsuleCollider : public Collider {
public:
    static void describe(FieldList<CapsuleCollider>& fields) {
        fields.inherit<Collider>()
            .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
            .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
            .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
    }

    float radius() const { return m_radius; }
    void setRadius(float radius) { assignPhysicsField(m_radius, radius); }
    float height() const { return m_height; }
    void setHeight(float height) { assignPhysicsField(m_height, height); }
    // 0 x, 1 y, 2 z
    int direction() const { return m_direction; }
    void setDirection(int direction) { assignPhysicsField(m_direction, direction); }

    ColliderGeometry geometry() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
