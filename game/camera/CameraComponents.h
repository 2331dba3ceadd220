#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The camera changer and manager of the play controller and the free-look presets.
void registerCameraComponents(engine::ComponentRegistry& registry);

} // namespace game
