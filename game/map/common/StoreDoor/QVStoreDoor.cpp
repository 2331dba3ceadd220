/*
 * Keeps a list of the characters in the door zone and opens or closes all leaves from it.
 * EnterObject opens the door and refills the close timer, ExitObject removes the character, and
 * update counts the timer down only while the list is empty. _isOpened switches at the start of a
 * swing, so it tells the target and not whether the leaves have arrived.
 */
#include "game/map/common/StoreDoor/QVStoreDoor.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/map/common/StoreDoor/QVStoreDoorRotator.h"

#include <algorithm>

namespace game {

void QVStoreDoor::describe(engine::FieldList<QVStoreDoor>& fields) {
    fields.field("_doorRotator", &QVStoreDoor::_doorRotator)
        .field("_autoCloseDuration", &QVStoreDoor::_autoCloseDuration);
}

// Counted as open so that the silent close below puts every leaf at its closed angles.
void QVStoreDoor::awake() {
    _isOpened = true;
    _CloseDoor(false, false);
}

void QVStoreDoor::EnterObject(engine::Transform* object, bool playSfx) {
    if (!object) return;
    // A character reported twice is listed once, so a single exit removes it.
    if (!_Contains(object)) _objectsInDoor.emplace_back(object);
    if (!_isOpened) _OpenDoor(true, playSfx);
    _remainedTimeToClose = _autoCloseDuration;
}

void QVStoreDoor::ExitObject(engine::Transform* object, bool playSfx) {
    if (!object || !_Contains(object)) return;
    std::erase_if(_objectsInDoor, [object](const auto& ref) { return ref.get() == object; });
    _ForgetDestroyedObjects();
    // Without an auto-close time the last exit has to close the door itself, as update returns
    // early then.
    if (_autoCloseDuration <= 0.0f && _objectsInDoor.empty()) _CloseDoor(true, playSfx);
    _remainedTimeToClose = _autoCloseDuration;
}

void QVStoreDoor::update() {
    _ForgetDestroyedObjects();
    if (_autoCloseDuration <= 0.0f || !_isOpened || !_objectsInDoor.empty()) return;
    // With 3 seconds and frames of 0.5 the sixth countdown after the last exit reaches 0 and
    // closes the door, without a sound.
    _remainedTimeToClose -= engine().time().deltaTime;
    if (_remainedTimeToClose > 0.0f) return;
    _remainedTimeToClose = 0.0f;
    _CloseDoor(true, false);
}

void QVStoreDoor::_OpenDoor(bool withAnimation, bool playSfx) {
    if (_isOpened || _doorRotator.empty()) return;
    _isOpened = true;
    _PlaySfx(playSfx);
    for (const auto& leaf : _doorRotator)
        if (leaf) leaf->OpenDoor(withAnimation, nullptr);
    _remainedTimeToClose = _autoCloseDuration;
}

void QVStoreDoor::_CloseDoor(bool withAnimation, bool playSfx) {
    if (!_isOpened || _doorRotator.empty()) return;
    _isOpened = false;
    _PlaySfx(playSfx);
    for (const auto& leaf : _doorRotator)
        if (leaf) leaf->CloseDoor(withAnimation, nullptr);
}

// Opening and closing share one clip.
void QVStoreDoor::_PlaySfx(bool playSfx) const {
    if (!playSfx || !Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxDoorOpen();
}

bool QVStoreDoor::_Contains(const engine::Transform* object) const {
    return std::ranges::any_of(_objectsInDoor, [object](const auto& ref) { return ref.get() == object; });
}

void QVStoreDoor::_ForgetDestroyedObjects() {
    std::erase_if(_objectsInDoor, [](const auto& ref) { return !ref; });
}

} // namespace game
