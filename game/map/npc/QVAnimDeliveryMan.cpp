/*
 * Writes the given pose to the AnimValue parameter, hashing its name once.
 */
#include "game/map/npc/QVAnimDeliveryMan.h"

namespace game {

void QVAnimDeliveryMan::SetMain(int value) {
    static const int animValue = engine::Animator::stringToHash("AnimValue");
    SetInt(animValue, value);
}

} // namespace game
