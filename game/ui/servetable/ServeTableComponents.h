#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The serve-table app, its order rows and their menu lines.
void registerServeTableComponents(engine::ComponentRegistry& registry);

} // namespace game
