#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A static triangle mesh (floors, ramps). It never joins a rigid body's shape: under a body it stays
// static, with a warning.
class MeshCollider : public Collider {
public:
    static void describe(FieldList<MeshCollider>& fields) {
        fields.inherit<Collider>()
            .property("vertices", &MeshCollider::vertices, &MeshCollider::setVertices)
            .property("triangles", &MeshCollider::triangles, &MeshCollider::setTriangles);
    }

    const std::vector<glm::vec3>& vertices() const { return m_vertices; }
    void setVertices(const std::vector<glm::vec3>& vertices) { assignPhysicsField(m_vertices, vertices); }
    // Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return m_triangles; }
    void setTriangles(const std::vector<int>& triangles) { assignPhysicsField(m_triangles, triangles); }

    ColliderGeometry geometry() const override;

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<int> m_triangles;
};

} // namespace engine
