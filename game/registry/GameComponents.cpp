/*
 * Gathers the per-area registration functions behind two calls, one filling the component registry
 * and one the behaviour-tree registry. Both only forward the registry they are given and keep no
 * state of their own. An area's header must be included here and its function called below for
 * these two calls to cover it.
 */
#include "game/registry/GameComponents.h"

#include "game/behaviourtree/BehaviourTreeTypes.h"
#include "game/camera/CameraComponents.h"
#include "game/controller/ControllerComponents.h"
#include "game/controller/creative/CreativeComponents.h"
#include "game/effect/EffectComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/tasksystem/TaskSystemComponents.h"
#include "game/input/InputComponents.h"
#include "game/managers/RegisterManagers.h"
#include "game/map/MapComponents.h"
#include "game/map/character/CharacterComponents.h"
#include "game/map/common/StoreDoor/StoreDoorComponents.h"
#include "game/map/gamemanager/GameManagerComponents.h"
#include "game/map/npc/NPCComponents.h"
#include "game/map/npc/staff/StaffComponents.h"
#include "game/map/road/RoadComponents.h"
#include "game/map/store/StoreComponents.h"
#include "game/staticdata/StaticDataComponents.h"
#include "game/tasksystem/GameplayTaskComponents.h"
#include "game/ui/UIComponents.h"
#include "game/ui/menu/MenuComponents.h"

namespace game {

// One line per area, lower layers first.
void registerComponents(engine::ComponentRegistry& registry) {
    // The order of these calls is kept by hand, with the framework and task system ahead of the
    // gameplay areas, so a new area goes after those it builds on.
    registerFrameworkComponents(registry);
    registerTaskSystemComponents(registry);
    registerStaticDataComponents(registry);
    registerManagersComponents(registry);
    registerUIComponents(registry);
    registerMenuComponents(registry);
    registerControllerComponents(registry);
    registerCreativeComponents(registry);
    registerGameManagerComponents(registry);
    registerStoreComponents(registry);
    registerStoreDoorComponents(registry);
    registerGameplayTaskComponents(registry);
    registerMapComponents(registry);
    registerRoadComponents(registry);
    registerEffectComponents(registry);
    registerNPCComponents(registry);
    registerStaffComponents(registry);
    registerInputComponents(registry);
    registerCameraComponents(registry);
    registerCharacterComponents(registry);
}

// Staff registers in both functions because its component classes and its tree types go into
// different registries.
void registerTreeTypes(engine::bt::Registry& registry) {
    registerBehaviourTreeTypes(registry);
    registerStaffTreeTypes(registry);
}

} // namespace game
