/*
 * Adds the level map, stage and main task to the component registry by class name; the task later
 * reaches its level through its parent stage.
 */
#include "game/tasksystem/GameplayTaskComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/tasksystem/QVLevelMapMyGame.h"
#include "game/tasksystem/QVStageMyGame.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

namespace game {

void registerGameplayTaskComponents(engine::ComponentRegistry& registry) {
    registry.add<QVLevelMapMyGame>("QVLevelMapMyGame");
    registry.add<QVStageMyGame>("QVStageMyGame");
    registry.add<QVTaskMyGameMain>("QVTaskMyGameMain");
}

} // namespace game
