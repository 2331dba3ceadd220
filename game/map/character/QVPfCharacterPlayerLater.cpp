// Collecting the advert gift box: declared, and doing nothing until it is built.

#include "game/map/character/QVPfCharacterPlayer.h"

namespace game {

void QVPfCharacterPlayer::_ProcessCollectingADContainerBox(QVPfInteractableObjectBase* /*adBox*/) {
}

} // namespace game
