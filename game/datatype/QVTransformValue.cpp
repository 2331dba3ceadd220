#include "game/datatype/QVTransformValue.h"

#include "game/datatype/EulerDegrees.h"

namespace game {

namespace {

glm::vec3 readVec3(BinaryReader& r) {
    const float x = r.readFloat();
    const float y = r.readFloat();
    const float z = r.readFloat();
    return {x, y, z};
}

void writeVec3(BinaryWriter& w, const glm::vec3& v) {
    w.writeFloat(v.x);
    w.writeFloat(v.y);
    w.writeFloat(v.z);
}

} // namespace

bool QVTransformValue::OnLoad(BinaryReader& r) {
    OriginalPosition = readVec3(r);
    OriginalRotation = EulerDegrees::ToQuaternion(readVec3(r));
    OriginalScale = readVec3(r);
    return r.ok();
}

bool QVTransformValue::OnSave(BinaryWriter& w) const {
    writeVec3(w, OriginalPosition);
    writeVec3(w, EulerDegrees::FromQuaternion(OriginalRotation));
    writeVec3(w, OriginalScale);
    return true;
}

} // namespace game
