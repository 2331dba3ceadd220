/*
 * Enters the store's component classes in the registry, each under a string name.
 */
#include "game/map/store/StoreComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/interactable/QVPfStoreConstructionSiteBuildSign.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfDriveThruOrderStation.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfInstallArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreConstructionSite.h"
#include "game/map/store/QVPfStoreSection.h"
#include "game/map/store/QVPfUnInstallableArea.h"

namespace game {

void registerStoreComponents(engine::ComponentRegistry& registry) {
    // Each string matches its class name, but nothing links the two: renaming a class leaves the
    // string unchanged, and changing the string changes the name the registry is given.
    registry.add<QVPfCity>("QVPfCity");
    registry.add<QVPfFurnitureInstallableArea>("QVPfFurnitureInstallableArea");
    registry.add<QVPfInstallArea>("QVPfInstallArea");
    registry.add<QVPfUnInstallableArea>("QVPfUnInstallableArea");
    registry.add<QVPfStore>("QVPfStore");
    registry.add<QVPfStoreSection>("QVPfStoreSection");
    registry.add<QVPfStoreConstructionSite>("QVPfStoreConstructionSite");
    // This class is included from the interactable folder but registered here, beside the
    // construction site that uses it.
    registry.add<QVPfStoreConstructionSiteBuildSign>("QVPfStoreConstructionSiteBuildSign");
    registry.add<QVPfDriveThruOrderStation>("QVPfDriveThruOrderStation");
}

} // namespace game
