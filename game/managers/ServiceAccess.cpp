/*
 * Each lookup tests that a holder or manager exists before asking for it, and CityData builds on
 * Archive; nothing is cached, so a later call sees the current instance.
 */
#include "game/managers/ServiceAccess.h"

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"

namespace game::services {

ArchiveManager* Archive() {
    return Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
}

ArchiveCityDataWrapper* CityData() {
    ArchiveManager* archive = Archive();
    return archive ? archive->CurrentCityData() : nullptr;
}

QVGameManager* GameManager() {
    return QVGameManager::HasInstance() ? QVGameManager::Instance() : nullptr;
}

} // namespace game::services
