#pragma once

namespace engine::bt {
class Registry;
}

namespace game {

// The game's tree task types and variable types, by the names tree documents use. The host and the test
// programs call it once per run, as they register components.
void registerBehaviourTreeTypes(engine::bt::Registry& registry);

} // namespace game
