/*
 * Declares the call that registers the store-door components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerStoreDoorComponents(engine::ComponentRegistry& registry);

} // namespace game
