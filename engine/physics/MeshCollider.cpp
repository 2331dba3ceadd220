/*
 * Describes a mesh by pointing at the collider's own vectors, which must outlive the geometry.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

ColliderGeometry MeshCollider::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Mesh;
    g.center = center();
    g.vertices = &m_vertices;
    g.triangles = &m_triangles;
    return g;
}

} // namespace engine
