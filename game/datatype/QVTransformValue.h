#pragma once

#include "engine/core/Transform.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// The saved placement of an object: position, rotation and local scale. Saved as 9 floats, the rotation as
// Euler degrees, so a rotation read back is the same rotation, not necessarily the same four numbers.
struct QVTransformValue {
    glm::vec3 OriginalPosition{0.0f};
    glm::quat OriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 OriginalScale{0.0f};

    static constexpr std::size_t SavedSize = 36;

    bool OnLoad(BinaryReader& r);
    bool OnSave(BinaryWriter& w) const;

    // Copies a transform's world (or local) position and rotation and its local scale; a missing transform
    // leaves the value as it is.
    void GetValueFrom(const engine::Transform* t, bool bWorldSpace);
    // Sets a transform's world (or local) position and rotation and its local scale; a missing transform
    // is ignored.
    void SetValueTo(engine::Transform* t, bool bWorldSpace) const;
};

} // namespace game
