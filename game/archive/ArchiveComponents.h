#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The save-file module, so the holder's document can name it.
void registerArchiveComponents(engine::ComponentRegistry& registry);

} // namespace game
