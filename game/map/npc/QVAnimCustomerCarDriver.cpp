/*
 * Writes the driver's pose to the AnimValue parameter, hashing its name once.
 */
#include "game/map/npc/QVAnimCustomerCarDriver.h"

namespace game {

void QVAnimCustomerCarDriver::SetMain(int value) {
    static const int animValue = engine::Animator::stringToHash("AnimValue");
    SetInt(animValue, value);
}

} // namespace game
