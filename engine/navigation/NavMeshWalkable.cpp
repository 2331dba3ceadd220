/*
 * Places the local box in the world with the same helper the obstacle boxes use, so both follow
 * their transforms alike.
 */
#include "engine/navigation/NavMeshWalkable.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshBoxes.h"

namespace engine {

NavMeshBox NavMeshWalkable::worldBox() const {
    return navMeshBoxInWorld(transform(), center, size);
}

} // namespace engine
