/*
 * Describes the box by its unscaled local centre and full size.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Box;
    g.center = center();
    g.size = m_size;
    return g;
}

} // namespace engine
