/*
 * Ties a level's subtree to one data set in Navigation, added on enable and removed on disable.
 * The boxes are not gathered here at that time: Navigation calls collect during its rebuild.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/Navigation.h"

namespace engine {

void NavMeshSurface::BuildNavMesh() {
    Navigation& nav = Navigation::of(engine());
    if (nav.isValid(m_instance)) {
        // Marking is enough, since the rebuild calls collect again. The other branch adds the
        // surface anew when its data set was removed while it stayed enabled.
        nav.markDirty();
    } else if (isActiveAndEnabled()) {
        m_instance = nav.addSurface(*this);
    }
}

void NavMeshSurface::collect(NavMeshGeometry& geometry) const {
    for (const auto* walkable : getComponentsInChildren<NavMeshWalkable>()) {
        if (walkable->enabled()) geometry.addWalkable(walkable->worldBox());
    }
    for (const auto* obstacle : getComponentsInChildren<NavMeshObstacleBox>()) {
        // Carving boxes are left out because Navigation cuts them at run time; built in, their
        // holes would not follow them.
        if (obstacle->enabled() && !obstacle->carve) geometry.addObstacle(obstacle->worldBox());
    }
}

void NavMeshSurface::onEnable() {
    m_instance = Navigation::of(engine()).addSurface(*this);
}

void NavMeshSurface::onDisable() {
    if (Navigation* nav = Navigation::find(engine())) nav->removeNavMeshData(m_instance);
    m_instance = {};
}

} // namespace engine
