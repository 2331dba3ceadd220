/*
 * Adds the chair, table and trash tray classes to the component registry, each under a string key
 * that matches its class name.
 */
#include "game/map/interactable/Table/TableComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/interactable/Table/QVPfCustomerTrayTrash.h"
#include "game/map/interactable/Table/QVPfTableBase.h"
#include "game/map/interactable/Table/QVPfTableChairBase.h"

namespace game {

void registerTableComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfTableChairBase>("QVPfTableChairBase");
    registry.add<QVPfTableBase>("QVPfTableBase");
    registry.add<QVPfCustomerTrayTrash>("QVPfCustomerTrayTrash");
}

} // namespace game
