/*
 * Finds the object's collider at wake and makes it a trigger, if there is one.
 */
#include "game/map/store/QVPfUnInstallableArea.h"

#include "engine/core/GameObject.h"

namespace game {

void QVPfUnInstallableArea::awake() {
    _collider = getComponent<engine::Collider>();
    if (engine::Collider* collider = _collider.get()) collider->setTrigger(true);
}

} // namespace game
