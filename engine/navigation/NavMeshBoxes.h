#pragma once

#include "engine/navigation/NavMeshData.h"

namespace engine {

class Transform;

// A box given in a transform's space (centre and size) as a world-space box.
NavMeshBox navMeshBoxInWorld(const Transform& transform, const glm::vec3& center, const glm::vec3& size);
// A box of a data set placed at `position` and `rotation`.
NavMeshBox navMeshBoxPlaced(const NavMeshBox& box, const glm::vec3& position, const glm::quat& rotation);

} // namespace engine
