/*
 * Removes the ladle by destroying its game object, ignoring both arguments.
 */
#include "game/map/interactable/QVPfSauceLadle.h"

#include "engine/core/Engine.h"

namespace game {

void QVPfSauceLadle::DestroySelf(float, float) {
    engine().destroy(&gameObject());
}

} // namespace game
