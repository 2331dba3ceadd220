#pragma once

#include "engine/navigation/NavMeshData.h"

#include <string>
#include <string_view>

namespace game {

// Reads a navigation-data set written as JSON: the build settings, the walkable boxes and the static
// obstacle boxes, each box a centre `position`, a `rotation` (Euler degrees or a quaternion) and a full
// `size`:
//   {"settings": {"agentRadius": 0.3, ...},
//    "walkables": [{"position": [0, 0, 0], "size": [68, 0, 30]}],
//    "obstacles": [{"position": [0, 1.6, 8.1], "rotation": [0, 0, 0], "size": [24.4, 3.2, 0.2]}]}
// Settings left out keep their defaults; an unknown key, a value of the wrong kind or malformed JSON fails
// with an error that names the place, and leaves `out` untouched.
class NavMeshDataFile {
public:
    static bool Read(std::string_view text, engine::NavMeshData& out, std::string& error);
};

} // namespace game
