// The player's carrying, furniture placement, checkout, serving, day-end and input-tutorial steps. The
// per-frame order and the dispatcher already call them; each does nothing and answers false until its
// behaviour is built.

#include "game/map/character/QVPfCharacterPlayer.h"

namespace game {

void QVPfCharacterPlayer::_UpdateForAimingFurnitureInstallableArea(float /*dt*/) {
}
void QVPfCharacterPlayer::_UpdateForInstallableFurniturePosition(float /*dt*/) {
}
void QVPfCharacterPlayer::_OnTouchHoldBegin(QVPfInteractableObjectBase* /*obj*/) {
}
void QVPfCharacterPlayer::_OnTouchHolding(QVPfInteractableObjectBase* /*obj*/, float /*progress*/) {
}
void QVPfCharacterPlayer::_OnTouchHoldEnd(QVPfInteractableObjectBase* /*obj*/, bool /*success*/) {
}
bool QVPfCharacterPlayer::_HandleInteractableActionPlaceFurniturePlace() {
    return false;
}
bool QVPfCharacterPlayer::_HandleInteractableActionPlaceFurnitureRepack() {
    return false;
}
bool QVPfCharacterPlayer::_HandleInteractableActionPlaceFurnitureRotate(bool /*inverse*/) {
    return false;
}
void QVPfCharacterPlayer::_ProcessCollectingADContainerBox(QVPfInteractableObjectBase* /*adBox*/) {
}

} // namespace game
