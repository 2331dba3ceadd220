/*
 * Writes the given pose to AnimValue, hashing the name once.
 */
#include "game/map/npc/QVAnimNPCAD.h"

namespace game {

void QVAnimNPCAD::SetMain(int value) {
    static const int animValue = engine::Animator::stringToHash("AnimValue");
    SetInt(animValue, value);
}

} // namespace game
