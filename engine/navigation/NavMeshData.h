#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// A box in the space of whatever holds it: `position` is its centre, `size` its full extent along its own
// axes. A box whose height (size.y) is zero is a flat quad.
struct NavMeshBox {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 size{1.0f};
};

// Everything a navigation mesh is built from: the surfaces agents walk on and the static obstacles that
// cut holes in them, in the data set's own space, with the settings of the build.
struct NavMeshData {
    NavMeshBuildSettings settings;
    std::vector<NavMeshBox> walkables;
    std::vector<NavMeshBox> obstacles;
};

// Names one data set added to the navigation service; zero names none.
struct NavMeshDataInstance {
    std::uint32_t id = 0;
    bool operator==(const NavMeshDataInstance&) const = default;
};

} // namespace engine
