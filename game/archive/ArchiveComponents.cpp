/*
 * Binds the ArchiveManager type to its name string in the component registry it is given.
 */
#include "game/archive/ArchiveComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/archive/ArchiveManager.h"

namespace game {

void registerArchiveComponents(engine::ComponentRegistry& registry) {
    registry.add<ArchiveManager>("ArchiveManager");
}

} // namespace game
