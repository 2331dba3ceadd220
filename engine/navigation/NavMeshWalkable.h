#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshData.h"

#include <glm/glm.hpp>

namespace engine {

// Marks a walkable surface for the navigation mesh of the NavMeshSurface above it: a box of `size` around
// `center` in this object's space, scaled, turned and placed by its transform. A height of zero makes a
// flat quad, the usual floor. Read when the surface builds.
class NavMeshWalkable : public Component {
public:
    static void describe(FieldList<NavMeshWalkable>& fields) {
        fields.field("size", &NavMeshWalkable::size).field("center", &NavMeshWalkable::center);
    }

    glm::vec3 size{1.0f, 0.0f, 1.0f};
    glm::vec3 center{0.0f};

    // The box in world space.
    NavMeshBox worldBox() const;
};

} // namespace engine
