/*
 * Moves the lid and runs the timer that shuts it again. OpenTrashCan arms the timer, update
 * advances it, and CloseTrashCan disarms it, whether called from outside or by the timer. A
 * duration of 0 or less leaves the lid open until CloseTrashCan is called.
 */
#include "game/map/interactable/QVPfTrashCan.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace game {

void QVPfTrashCan::_MyAwake() {
    QVPfTrashCanBase::_MyAwake();
    if (QVRotatingDoor* lid = _lid.get()) lid->CloseDoor(false, nullptr);
}

// Opening an open can does nothing, so aiming at it does not restart a clerk's auto-close.
void QVPfTrashCan::OpenTrashCan(bool withEffect, float autoClose) {
    QVRotatingDoor* lid = _lid.get();
    if (_isOpened || !lid) return;
    lid->OpenDoor(withEffect, nullptr);
    _autoCloseDuration = autoClose;
    _isOpened = true;
    _elapsed = 0.0f;
}

void QVPfTrashCan::CloseTrashCan(bool withEffect) {
    QVRotatingDoor* lid = _lid.get();
    if (!_isOpened || !lid) return;
    lid->CloseDoor(withEffect, nullptr);
    _isOpened = false;
    _autoCloseDuration = 0.0f;
    _elapsed = 0.0f;
}

void QVPfTrashCan::update() {
    if (_autoCloseDuration <= 0.0f || !_isOpened) return;
    _elapsed += engine().time().deltaTime;
    // With a duration of 2 and frames of 0.5 seconds, the fourth update closes the lid.
    if (_elapsed >= _autoCloseDuration) CloseTrashCan(true);
}

void QVPfTrashCan::Cleanup() {
    QVPfTrashCanBase::Cleanup();
    _autoCloseDuration = 0.0f;
    _elapsed = 0.0f;
}

} // namespace game
