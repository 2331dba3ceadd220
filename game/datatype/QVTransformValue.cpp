/*
 * Moves a placement between a live transform, this value and the save archive. OnLoad and OnSave
 * must keep the same order of position, rotation and scale, because the data has no field markers.
 */
#include "game/datatype/QVTransformValue.h"

#include "game/datatype/EulerDegrees.h"

namespace game {

namespace {

// Separate statements fix the reading order as x, y, z, matching writeVec3.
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
    r.store(OriginalPosition, readVec3(r));
    r.store(OriginalRotation, EulerDegrees::ToQuaternion(readVec3(r)));
    r.store(OriginalScale, readVec3(r));
    // Reports the reader's state after all nine floats, so a failure in any part shows up here.
    return r.ok();
}

void QVTransformValue::GetValueFrom(const engine::Transform* t, bool bWorldSpace) {
    if (!t) return;
    OriginalPosition = bWorldSpace ? t->position() : t->localPosition();
    OriginalRotation = bWorldSpace ? t->rotation() : t->localRotation();
    // The scale is taken locally even in world mode, which is why SetValueTo restores it with
    // setLocalScale in both modes.
    OriginalScale = t->localScale();
}

void QVTransformValue::SetValueTo(engine::Transform* t, bool bWorldSpace) const {
    if (!t) return;
    if (bWorldSpace) {
        t->setPosition(OriginalPosition);
        t->setRotation(OriginalRotation);
    } else {
        t->setLocalPosition(OriginalPosition);
        t->setLocalRotation(OriginalRotation);
    }
    t->setLocalScale(OriginalScale);
}

bool QVTransformValue::OnSave(BinaryWriter& w) const {
    writeVec3(w, OriginalPosition);
    writeVec3(w, EulerDegrees::FromQuaternion(OriginalRotation));
    writeVec3(w, OriginalScale);
    return true;
}

} // namespace game
