#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The kitchen machines, their grills, prep trays and desks.
void registerMachineComponents(engine::ComponentRegistry& registry);

} // namespace game
