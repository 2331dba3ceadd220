#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The level-game shell's screens: level start and result menus, the multiplier wheel, the level-template
// screens, the reward-info bubble and the main scene's panels.
void registerMenuComponents(engine::ComponentRegistry& registry);

} // namespace game
