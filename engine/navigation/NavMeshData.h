#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// A box in the space of whatever holds it: `position` is its centre, `size` its full extent along its own
// axes. A box whose height (size.y) is zero is a flat quad. Documents give it as a value record:
// {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or a quaternion, "size": [x, y, z]}.
struct NavMeshBox {
    static void describe(FieldList<NavMeshBox>& fields) {
        fields.field("position", &NavMeshBox::position)
            .field("rotation", &NavMeshBox::rotation)
            .field("size", &NavMeshBox::size);
    }
    static bool check(const NavMeshBox& box, std::string& error) {
        return NavMeshLimits::checkBox(box, error);
    }

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 size{1.0f};
};

// Everything a navigation mesh is built from: the surfaces agents walk on and the static obstacles that
// cut holes in them, in the data set's own space, with the settings of the build. A component carries one
// as a field, written in documents as {"settings": {...}, "walkables": [boxes], "obstacles": [boxes]}.
template <> struct FieldConverter<NavMeshBox> : CheckedNavRecord<NavMeshBox> {};

struct NavMeshData {
    static void describe(FieldList<NavMeshData>& fields) {
        fields.field("settings", &NavMeshData::settings)
            .field("walkables", &NavMeshData::walkables)
            .field("obstacles", &NavMeshData::obstacles);
    }
    static bool check(const NavMeshData& data, std::string& error) {
        return NavMeshLimits::checkData(data, error);
    }

    NavMeshBuildSettings settings;
    std::vector<NavMeshBox> walkables;
    std::vector<NavMeshBox> obstacles;
};

template <> struct FieldConverter<NavMeshData> : CheckedNavRecord<NavMeshData> {};

// Names one data set added to the navigation service; zero names none.
struct NavMeshDataInstance {
    std::uint32_t id = 0;
    bool operator==(const NavMeshDataInstance&) const = default;
};

} // namespace engine
