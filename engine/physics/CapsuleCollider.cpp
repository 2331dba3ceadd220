/*
 * Describes the capsule in local, unscaled values, passing radius, height and axis on unchecked.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.center = center();
    g.radius = m_radius;
    g.height = m_height;
    g.direction = m_direction;
    return g;
}

} // namespace engine
