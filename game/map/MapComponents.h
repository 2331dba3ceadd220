#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The world-object bases, spaces, lids, outlines and food.
void registerMapComponents(engine::ComponentRegistry& registry);

} // namespace game
