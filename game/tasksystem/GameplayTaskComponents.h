#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The store level, its stage and the gameplay task.
void registerGameplayTaskComponents(engine::ComponentRegistry& registry);

} // namespace game
