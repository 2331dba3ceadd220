#pragma once

#include <cstdint>

namespace engine {

struct NavMeshBuildSettings;
class NavMeshGeometry;

// A 64-bit digest of everything a navigation-mesh build reads: the builder's version, the settings, the
// walkable triangles and the static obstacles' footprints, down to the bits of each float. A stored mesh
// is taken only for the key it was built under, so any change to the content, the settings or the builder
// makes the run build afresh instead of loading a mesh that no longer fits.
class NavMeshBuildKey {
public:
    // Raise whenever TiledNavMesh builds differently from the same input (a Recast step, a constant, the
    // layer encoding), so meshes stored by the older builder stop matching.
    static constexpr std::uint32_t kBuilderVersion = 1;

    static std::uint64_t of(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
};

} // namespace engine
