#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The effect components and pooled effects, so documents can name them.
void registerEffectComponents(engine::ComponentRegistry& registry);

} // namespace game
