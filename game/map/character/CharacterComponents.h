#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The player character and its editor aid.
void registerCharacterComponents(engine::ComponentRegistry& registry);

} // namespace game
