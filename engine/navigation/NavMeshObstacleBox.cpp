/*
 * Feeds the box to navigation as a carver from enabling to disabling, whether or not `carve` is
 * set, so Navigation can notice a later switch.
 */
#include "engine/navigation/NavMeshObstacleBox.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshBoxes.h"
#include "engine/navigation/Navigation.h"

namespace engine {

NavMeshBox NavMeshObstacleBox::worldBox() const {
    return navMeshBoxInWorld(transform(), center, size);
}

void NavMeshObstacleBox::onEnable() {
    Navigation::of(engine()).registerObstacle(*this);
}

void NavMeshObstacleBox::onDisable() {
    // find, not of: disabling must not create a Navigation just to leave it.
    if (Navigation* nav = Navigation::find(engine())) nav->unregisterObstacle(*this);
}

} // namespace engine
