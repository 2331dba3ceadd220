#include "game/map/npc/staff/StaffSupport.h"

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"

namespace game::staffsupport {

ArchiveCityDataWrapper* CityData() {
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    return archive ? archive->CurrentCityData() : nullptr;
}

bool IsStoreClosingTime() {
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    return clock && clock->IsTimeStoreClosed();
}

} // namespace game::staffsupport
