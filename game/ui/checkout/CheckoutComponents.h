#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The checkout screens, their keys and buttons, and the bills and coins they lay.
void registerCheckoutComponents(engine::ComponentRegistry& registry);

} // namespace game
