#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

class NavMeshGeometry;

// The navigation mesh of a level: while enabled and active it contributes the NavMeshWalkable boxes in
// its subtree (itself included) and the static, non-carving NavMeshObstacleBox boxes there, with their
// world transforms. The surfaces and data sets of a run make one mesh, built on first need after a change;
// the subtree is read at that build, so objects added under the surface after it was enabled count.
// The surface owns its contribution: disabling or destroying it takes it out of the mesh.
class NavMeshSurface : public Component {
public:
    static void describe(FieldList<NavMeshSurface>& fields) {
        fields.field("settings", &NavMeshSurface::settings);
    }

    NavMeshBuildSettings settings;

    // Reads the subtree again at the next need (after walkables or static obstacles changed).
    void BuildNavMesh();
    // The surface's data set while it contributes, else none.
    NavMeshDataInstance instance() const { return m_instance; }

    // Adds the subtree's boxes in world space.
    void collect(NavMeshGeometry& geometry) const;

    void onEnable() override;
    void onDisable() override;

private:
    NavMeshDataInstance m_instance;
};

} // namespace engine
