#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The in-play HUD, its status widgets, the action buttons and the two toasts.
void registerHudComponents(engine::ComponentRegistry& registry);

} // namespace game
