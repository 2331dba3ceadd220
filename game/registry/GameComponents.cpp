#include "game/registry/GameComponents.h"

#include "game/framework/FrameworkComponents.h"
#include "game/framework/tasksystem/TaskSystemComponents.h"

namespace game {

// One line per area, lower layers first.
void registerComponents(engine::ComponentRegistry& registry) {
    registerFrameworkComponents(registry);
    registerTaskSystemComponents(registry);
}

} // namespace game
