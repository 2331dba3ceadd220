#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest of its object's scale axes, so it stays a sphere.
class SphereCollider : public Collider {
public:
    static void describe(FieldList<SphereCollider>& fields) {
        fields.inherit<Collider>().property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
    }

    float radius() const { return m_radius; }
    void setRadius(float radius) { assignPhysicsField(m_radius, radius); }

    ColliderGeometry geometry() const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
