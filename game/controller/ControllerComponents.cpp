/*
 * Enters the scene controllers in the component registry, each under a text name equal to its
 * class name.
 */
#include "game/controller/ControllerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerGameMainScene.h"
#include "game/controller/ControllerSplash.h"
#include "game/controller/ControllerSplashLoading.h"
#include "game/controller/ControllerUI.h"
#include "game/controller/ControllerUIBase.h"
#include "game/controller/ControllerUIMainScene.h"

namespace game {

void registerControllerComponents(engine::ComponentRegistry& registry) {
    // The text is the key by which scenes refer to the type; after a change here, scene data that
    // still uses the old name no longer matches a registered component.
    registry.add<ControllerSplash>("ControllerSplash");
    registry.add<ControllerSplashLoading>("ControllerSplashLoading");
    registry.add<ControllerGame>("ControllerGame");
    registry.add<ControllerUI>("ControllerUI");
    registry.add<ControllerGameMainScene>("ControllerGameMainScene");
    registry.add<ControllerUIMainScene>("ControllerUIMainScene");
    registry.add<ControllerUIBase>("ControllerUIBase");
}

} // namespace game
