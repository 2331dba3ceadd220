#include "game/registry/GameComponents.h"

#include "game/controller/ControllerComponents.h"
#include "game/effect/EffectComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/tasksystem/TaskSystemComponents.h"
#include "game/managers/RegisterManagers.h"
#include "game/staticdata/StaticDataComponents.h"

namespace game {

// One line per area, lower layers first.
void registerComponents(engine::ComponentRegistry& registry) {
    registerFrameworkComponents(registry);
    registerTaskSystemComponents(registry);
    registerStaticDataComponents(registry);
    registerManagersComponents(registry);
    registerControllerComponents(registry);
    registerEffectComponents(registry);
}

} // namespace game
