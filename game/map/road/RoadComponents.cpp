/*
 * Adds the road and environment component classes to the component registry under string names.
 */
#include "game/map/road/RoadComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/road/QVPfEnvironmentBase.h"
#include "game/map/road/QVPfEnvironmentMap.h"
#include "game/map/road/QVPfRoadBase.h"
#include "game/map/road/QVPfRoadMap.h"
#include "game/map/road/QVPfRoadPathElement.h"

namespace game {

// Each name is a literal independent of the class name, so renaming a class does not rename its
// entry.
void registerRoadComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfRoadBase>("QVPfRoadBase");
    registry.add<QVPfRoadMap>("QVPfRoadMap");
    registry.add<QVPfRoadPathElement>("QVPfRoadPathElement");
    registry.add<QVPfEnvironmentBase>("QVPfEnvironmentBase");
    registry.add<QVPfEnvironmentMap>("QVPfEnvironmentMap");
}

} // namespace game
