#pragma once

namespace engine {
class ComponentRegistry;
namespace bt {
class Registry;
}
} // namespace engine

namespace game {

// Every game component class, area by area, so documents can name them.
void registerComponents(engine::ComponentRegistry& registry);
// Every game tree task and variable type, so tree documents can name them.
void registerTreeTypes(engine::bt::Registry& registry);

} // namespace game
