/*
 * Describes a sphere by centre and radius, leaving the radius unscaled here.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Sphere;
    g.center = center();
    g.radius = m_radius;
    return g;
}

} // namespace engine
