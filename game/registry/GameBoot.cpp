/*
 * Runs the engine's own data boot, then fills the component and tree-type registries, which
 * happens even when the data boot returns false.
 */
#include "game/registry/GameBoot.h"

#include "engine/behaviour/Registry.h"
#include "engine/core/Engine.h"
#include "engine/data/Boot.h"
#include "engine/data/ComponentRegistry.h"
#include "game/registry/GameComponents.h"

namespace game {

bool bootGame(engine::Engine& engine) {
    const bool dataRead = engine::bootData(engine);
    registerComponents(engine::ComponentRegistry::of(engine));
    registerTreeTypes(engine.store<engine::bt::Registry>());
    return dataRead;
}

} // namespace game
