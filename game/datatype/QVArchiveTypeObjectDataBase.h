#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTransformValue.h"

#include <cstdint>

namespace game {

// The saved form of a placed object: its ID, type, rotation step and placement. Boxes, groups and machines
// derive from it and append their own fields.
class QVArchiveTypeObjectDataBase {
public:
    static constexpr std::size_t SavedSize = 64;

    virtual ~QVArchiveTypeObjectDataBase() = default;

    virtual bool OnLoad(BinaryReader& r);
    virtual bool OnSave(BinaryWriter& w);

    glm::vec3 GetPosition() const { return _transformValue.OriginalPosition; }
    void SetPosition(const glm::vec3& position) { _transformValue.OriginalPosition = position; }
    glm::quat GetRotation() const { return _transformValue.OriginalRotation; }
    void SetRotation(const glm::quat& rotation) { _transformValue.OriginalRotation = rotation; }
    glm::vec3 GetLocalScale() const { return _transformValue.OriginalScale; }
    void SetLocalScale(const glm::vec3& scale) { _transformValue.OriginalScale = scale; }

    std::uint64_t ID = 0;
    QVInteractableType::QVType SelfType = QVInteractableType::QVType::None;
    QVInteractableType::QVRotationType RotationType = QVInteractableType::QVRotationType::None;
    // Never set by the game; values read from a file are written back unchanged.
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;

protected:
    QVTransformValue _transformValue;
};

} // namespace game
