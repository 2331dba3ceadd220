#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshData.h"

#include <glm/glm.hpp>

namespace engine {

// A box agents cannot walk through: `size` around `center` in this object's space.
// Without `carve` it is a static obstacle, cut into the mesh when the NavMeshSurface above it builds.
// With `carve` it cuts the mesh at run time while it is enabled and active, wherever it stands, follows
// the object when it moves, and stops cutting when it is disabled; agents re-plan around the change.
// Carving boxes turn about the vertical axis only.
class NavMeshObstacleBox : public Component {
public:
    static void describe(FieldList<NavMeshObstacleBox>& fields) {
        fields.field("size", &NavMeshObstacleBox::size)
            .field("center", &NavMeshObstacleBox::center)
            .field("carve", &NavMeshObstacleBox::carve);
    }

    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    bool carve = false;

    // The box in world space.
    NavMeshBox worldBox() const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
