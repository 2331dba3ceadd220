#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// Rotations as saved: Euler angles in degrees, applied about z, then x, then y, each read back in [0, 360).
// Kept in one place so it can give way to the engine's shared conversion.
class EulerDegrees {
public:
    static glm::quat ToQuaternion(const glm::vec3& degrees);
    // Angles within a hair of a whole degree come back as that whole degree, so saving a rotation that was
    // built from whole degrees reproduces the same bytes.
    static glm::vec3 FromQuaternion(const glm::quat& rotation);
};

} // namespace game
