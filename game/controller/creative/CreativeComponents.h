#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The components that stage advertising videos, the debug and test components and two character
// leftovers. No shipped scene places them.
void registerCreativeComponents(engine::ComponentRegistry& registry);

} // namespace game
