/*
 * Writes the pose value to the AnimValue parameter, hashing its name once.
 */
#include "game/map/npc/QVAnimWalkAndPickUpBase.h"

namespace game {

void QVAnimWalkAndPickUpBase::SetMain(int value) {
    static const int animValue = engine::Animator::stringToHash("AnimValue");
    SetInt(animValue, value);
}

} // namespace game
