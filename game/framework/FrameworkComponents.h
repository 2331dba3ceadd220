#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The framework's component classes, under their class names.
void registerFrameworkComponents(engine::ComponentRegistry& registry);

} // namespace game
