#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The balance-table holder and its merged item lookup.
void registerStaticDataComponents(engine::ComponentRegistry& registry);

} // namespace game
