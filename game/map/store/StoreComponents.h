/*
 * Offers store registration while needing only the registry's name, not its header.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerStoreComponents(engine::ComponentRegistry& registry);

} // namespace game
