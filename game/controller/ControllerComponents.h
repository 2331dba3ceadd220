#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The scene controllers, so the start-up and play scenes can name them.
void registerControllerComponents(engine::ComponentRegistry& registry);

} // namespace game
