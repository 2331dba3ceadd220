#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A static triangle mesh (floors, ramps). It never joins a rigid body's shape: under a body it stays
// static, with a warning.
class MeshCollider : public Collider {
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles; // three vertex indices per triangle

    static void describe(FieldList<MeshCollider>& fields) {
        fields.inherit<Collider>()
            .field("vertices", &MeshCollider::vertices)
            .field("triangles", &MeshCollider::triangles);
    }

    ColliderGeometry geometry() const override;
};

} // namespace engine
