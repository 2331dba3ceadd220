#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class NavMeshPathStatus {
    // The path reaches the end point.
    Complete,
    // The end cannot be reached; the path leads to the reachable point closest to it.
    Partial,
    // No path: an end point is off the mesh, or there is no mesh.
    Invalid,
};

// A path over the navigation mesh: its corners from the start point to the end point, both included.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<glm::vec3> corners;

    void clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
    }
    // Summed length of the segments between the corners.
    float length() const;
};

} // namespace engine
