#pragma once

#include "engine/navigation/NavMeshLimits.h"

namespace engine {

// How the navigation mesh is voxelised and which agent it is made for. Lengths in metres, the slope in
// degrees. The agent values decide where the mesh ends: it keeps `agentRadius` away from walls and
// obstacles, needs `agentHeight` of head room and joins floors that differ by at most `maxStepHeight`.
struct NavMeshBuildSettings {
    static void describe(FieldList<NavMeshBuildSettings>& fields) {
        fields.field("agentRadius", &NavMeshBuildSettings::agentRadius)
            .field("agentHeight", &NavMeshBuildSettings::agentHeight)
            .field("maxStepHeight", &NavMeshBuildSettings::maxStepHeight)
            .field("maxSlope", &NavMeshBuildSettings::maxSlope)
            .field("cellSize", &NavMeshBuildSettings::cellSize)
            .field("cellHeight", &NavMeshBuildSettings::cellHeight)
            .field("tileSize", &NavMeshBuildSettings::tileSize);
    }
    static bool check(const NavMeshBuildSettings& settings, std::string& error) {
        return NavMeshLimits::checkSettings(settings, error);
    }

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxStepHeight = 0.4f;
    float maxSlope = 45.0f;
    // Voxel size across and up; smaller follows the geometry closer and costs more to build.
    float cellSize = 0.1f;
    float cellHeight = 0.02f;
    // Width of one tile in cells; switching an obstacle rebuilds only the tiles it touches.
    int tileSize = 64;
};

template <> struct FieldConverter<NavMeshBuildSettings> : CheckedNavRecord<NavMeshBuildSettings> {};

} // namespace engine
