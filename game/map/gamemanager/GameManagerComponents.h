#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The game manager, its eight sub-managers and the light-map components.
void registerGameManagerComponents(engine::ComponentRegistry& registry);

} // namespace game
