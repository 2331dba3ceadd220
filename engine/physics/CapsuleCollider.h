#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` includes both caps and is never less than the diameter.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1; // 0 x, 1 y, 2 z

    static void describe(FieldList<CapsuleCollider>& fields) {
        fields.inherit<Collider>()
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    }

    ColliderGeometry geometry() const override;
};

} // namespace engine
