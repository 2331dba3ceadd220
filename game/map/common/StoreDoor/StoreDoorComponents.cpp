/*
 * Enters the store door, its leaf rotator and the character detector in a component registry, each
 * under a string equal to its class name.
 */
#include "game/map/common/StoreDoor/StoreDoorComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/common/StoreDoor/QVPfDoorDetectorCollider.h"
#include "game/map/common/StoreDoor/QVStoreDoor.h"
#include "game/map/common/StoreDoor/QVStoreDoorRotator.h"

namespace game {

void registerStoreDoorComponents(engine::ComponentRegistry& registry) {
    registry.add<QVStoreDoor>("QVStoreDoor");
    registry.add<QVStoreDoorRotator>("QVStoreDoorRotator");
    registry.add<QVPfDoorDetectorCollider>("QVPfDoorDetectorCollider");
}

} // namespace game
