#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The order app's pages, cards, cart, filter and tiles.
void registerOrderAppComponents(engine::ComponentRegistry& registry);

} // namespace game
