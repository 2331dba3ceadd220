#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the service holder and its modules, under their class names.
void registerManagersComponents(engine::ComponentRegistry& registry);

} // namespace game
