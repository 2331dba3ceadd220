#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Every game component class, area by area, so documents can name them.
void registerComponents(engine::ComponentRegistry& registry);

} // namespace game
