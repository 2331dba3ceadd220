#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Touch dispatch, the touch input, the reticle, tap handlers, the polling pointer handlers and gestures.
void registerInputComponents(engine::ComponentRegistry& registry);

} // namespace game
