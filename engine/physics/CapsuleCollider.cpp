#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.direction = direction;
    return g;
}

} // namespace engine
