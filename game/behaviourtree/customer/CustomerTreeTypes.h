#pragma once

namespace engine::bt {
class Registry;
}

namespace game {

// The walking customer's tree tasks and the customer's properties that tree documents bind to.
void registerCustomerTreeTypes(engine::bt::Registry& registry);

} // namespace game
