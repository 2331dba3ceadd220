#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The dining tables, their chairs and the trash trays customers leave on them.
void registerTableComponents(engine::ComponentRegistry& registry);

} // namespace game
