/*
 * Adds the static data holder and the inventory lookup to the engine's component registry, each
 * under a string equal to its class name.
 */
#include "game/staticdata/StaticDataComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

namespace game {

void registerStaticDataComponents(engine::ComponentRegistry& registry) {
    registry.add<QVStaticData>("QVStaticData");
    registry.add<QVStaticDataInventoryItemInfoWrapper>("QVStaticDataInventoryItemInfoWrapper");
}

} // namespace game
