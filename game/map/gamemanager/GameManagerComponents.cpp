/*
 * Registers the game manager, its sub-managers and the light-map components with the component
 * registry, pairing a string name with each C++ type.
 */
#include "game/map/gamemanager/GameManagerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerLightMap.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/lightmap/QVLightMapSetter.h"
#include "game/map/lightmap/QVLightmapApplier.h"

namespace game {

void registerGameManagerComponents(engine::ComponentRegistry& registry) {
    registry.add<QVGameManager>("QVGameManager");
    // QVGameManager fetches the eight managers from here to QVGameManagerNPC by type from its own
    // object and runs none of them if one is missing. A new sub-manager therefore needs a
    // registration here as well as a place in that lookup and its ordered list.
    registry.add<QVGameManagerLightMap>("QVGameManagerLightMap");
    registry.add<QVGameManagerDayAndNight>("QVGameManagerDayAndNight");
    registry.add<QVGameManagerOrder>("QVGameManagerOrder");
    registry.add<QVGameManagerStock>("QVGameManagerStock");
    registry.add<QVGameManagerCustomer>("QVGameManagerCustomer");
    registry.add<QVGameManagerStaff>("QVGameManagerStaff");
    registry.add<QVGameManagerDelivery>("QVGameManagerDelivery");
    registry.add<QVGameManagerNPC>("QVGameManagerNPC");
    registry.add<QVLightmapApplier>("QVLightmapApplier");
    registry.add<QVLightMapSetter>("QVLightMapSetter");
}

} // namespace game
