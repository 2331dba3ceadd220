/*
 * Declares the single entry point that registers the NPC components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerNPCComponents(engine::ComponentRegistry& registry);

} // namespace game
