/*
 * Ties each component class to a fixed text name in the registry. The names are plain strings, so
 * renaming a class leaves its registered name as it was.
 */
#include "game/framework/tasksystem/TaskSystemComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"
#include "game/framework/tasksystem/QVStageBase.h"
#include "game/framework/tasksystem/QVTaskSample.h"

namespace game {

void registerTaskSystemComponents(engine::ComponentRegistry& registry) {
    registry.add<QVLevelMapBase>("QVLevelMapBase");
    registry.add<QVStageBase>("QVStageBase");
    registry.add<QVTaskBase>("QVTaskBase");
    registry.add<QVTaskSample>("QVTaskSample");
}

} // namespace game
