/*
 * Passes trigger events on to the store door they belong to. Enter and exit both look up the door
 * from the other collider and hand it this component's own transform, which the door uses as the
 * key to know who is inside. Colliders that do not lead to a door are ignored.
 */
#include "game/map/common/StoreDoor/QVPfDoorDetectorCollider.h"

#include "engine/core/GameObject.h"
#include "game/config/TagName.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/map/common/StoreDoor/QVStoreDoor.h"

namespace game {

void QVPfDoorDetectorCollider::describe(engine::FieldList<QVPfDoorDetectorCollider>& fields) {
    fields.field("_collider", &QVPfDoorDetectorCollider::_collider)
        .field("_playSfxOnDoorOpen", &QVPfDoorDetectorCollider::_playSfxOnDoorOpen)
        .field("_playSfxOnDoorClose", &QVPfDoorDetectorCollider::_playSfxOnDoorClose);
}

void QVPfDoorDetectorCollider::awake() {
    if (!_collider) _collider = getComponent<engine::Collider>();
}

QVStoreDoor* QVPfDoorDetectorCollider::_DoorOf(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // The tag test comes first and spares other triggers the component search.
    if (object.tag() != TagName::TagDoor) return nullptr;
    return UtilComponentFinder::FindComponent<QVStoreDoor>(&object);
}

void QVPfDoorDetectorCollider::onTriggerEnter(engine::Collider& other) {
    if (QVStoreDoor* door = _DoorOf(other)) door->EnterObject(&transform(), _playSfxOnDoorOpen);
}

void QVPfDoorDetectorCollider::onTriggerExit(engine::Collider& other) {
    if (QVStoreDoor* door = _DoorOf(other)) door->ExitObject(&transform(), _playSfxOnDoorClose);
}

void QVPfDoorDetectorCollider::EnableCollider(bool enable) {
    engine::Collider* collider = _collider.get();
    // An object already in the wanted state is left alone.
    if (collider && collider->gameObject().activeSelf() != enable) collider->gameObject().setActive(enable);
}

} // namespace game
