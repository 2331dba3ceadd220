#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest of its object's scale axes, so it stays a sphere.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void describe(FieldList<SphereCollider>& fields) {
        fields.inherit<Collider>().field("radius", &SphereCollider::radius);
    }

    ColliderGeometry geometry() const override;
};

} // namespace engine
