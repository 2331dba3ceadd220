#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The reusable widgets, layouts, gradient makers and small UI utilities.
void registerUIComponents(engine::ComponentRegistry& registry);

} // namespace game
