/*
 * Stores a changed menu type, then lets subclasses react through _OnMenuTypeUpdated.
 */
#include "game/map/interactable/QVPfMenuObjectBase.h"

namespace game {

void QVPfMenuObjectBase::SetMenuType(QVMenuType menuType) {
    if (menuType == _menuType) return;
    _menuType = menuType;
    _OnMenuTypeUpdated();
}

} // namespace game
