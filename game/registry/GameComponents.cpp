#include "game/registry/GameComponents.h"

#include "game/camera/CameraComponents.h"
#include "game/controller/ControllerComponents.h"
#include "game/effect/EffectComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/tasksystem/TaskSystemComponents.h"
#include "game/input/InputComponents.h"
#include "game/managers/RegisterManagers.h"
#include "game/map/MapComponents.h"
#include "game/map/gamemanager/GameManagerComponents.h"
#include "game/staticdata/StaticDataComponents.h"
#include "game/tasksystem/GameplayTaskComponents.h"
#include "game/ui/UIComponents.h"

namespace game {

// One line per area, lower layers first.
void registerComponents(engine::ComponentRegistry& registry) {
    registerFrameworkComponents(registry);
    registerTaskSystemComponents(registry);
    registerStaticDataComponents(registry);
    registerManagersComponents(registry);
    registerUIComponents(registry);
    registerControllerComponents(registry);
    registerGameManagerComponents(registry);
    registerGameplayTaskComponents(registry);
    registerMapComponents(registry);
    registerEffectComponents(registry);
    registerInputComponents(registry);
    registerCameraComponents(registry);
}

} // namespace game
