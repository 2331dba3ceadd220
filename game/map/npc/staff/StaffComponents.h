#pragma once

namespace engine {
class ComponentRegistry;
namespace bt {
class Registry;
}
} // namespace engine

namespace game {

void registerStaffComponents(engine::ComponentRegistry& registry);
// The staff tree tasks and the busser's properties that tree variables bind to.
void registerStaffTreeTypes(engine::bt::Registry& registry);

} // namespace game
