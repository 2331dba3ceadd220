#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Road pieces, the road builder and path holder, and the environment bases of the level-game shell.
void registerRoadComponents(engine::ComponentRegistry& registry);

} // namespace game
