/*
 * Answers whether the store has reached closing time by asking the game manager's clock, with
 * false when either is null.
 */
#include "game/map/npc/staff/StaffSupport.h"

#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"

namespace game::staffsupport {

bool IsStoreClosingTime() {
    QVGameManager* manager = services::GameManager();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    return clock && clock->IsTimeStoreClosed();
}

} // namespace game::staffsupport
