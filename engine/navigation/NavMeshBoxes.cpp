/*
 * Carries navigation boxes between spaces, from a transform's own space into the world or under a
 * given position and rotation.
 */
#include "engine/navigation/NavMeshBoxes.h"

#include "engine/core/Transform.h"

namespace engine {

NavMeshBox navMeshBoxInWorld(const Transform& transform, const glm::vec3& center, const glm::vec3& size) {
    NavMeshBox box;
    box.position = transform.transformPoint(center);
    box.rotation = transform.rotation();
    // A mirrored scale still gives a positive extent: size 2 under scale -3 becomes 6.
    box.size = glm::abs(size * transform.lossyScale());
    return box;
}

NavMeshBox navMeshBoxPlaced(const NavMeshBox& box, const glm::vec3& position, const glm::quat& rotation) {
    NavMeshBox placed = box;
    placed.position = position + rotation * box.position;
    placed.rotation = glm::normalize(rotation * box.rotation);
    return placed;
}

} // namespace engine
