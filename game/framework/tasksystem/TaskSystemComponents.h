#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The level, stage and task bases, so level templates can name them.
void registerTaskSystemComponents(engine::ComponentRegistry& registry);

} // namespace game
