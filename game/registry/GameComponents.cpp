#include "game/registry/GameComponents.h"

#include "game/framework/FrameworkComponents.h"

namespace game {

// One line per area, lower layers first.
void registerComponents(engine::ComponentRegistry& registry) {
    registerFrameworkComponents(registry);
}

} // namespace game
