#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The world popups at the pizza machine, the stock boxes and the tip box, and their rows.
void registerPopupComponents(engine::ComponentRegistry& registry);

} // namespace game
