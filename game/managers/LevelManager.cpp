/*
 * Brings up the main level sequence before the module reports itself Started.
 */
#include "game/managers/LevelManager.h"

namespace game {

void LevelManager::Initialize() {
    _vlmMain.Initialize();
    _status = ManagerStatus::Started;
}

} // namespace game
