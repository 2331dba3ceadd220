#include "game/controller/ControllerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerSplash.h"
#include "game/controller/ControllerSplashLoading.h"
#include "game/controller/ControllerUI.h"

namespace game {

void registerControllerComponents(engine::ComponentRegistry& registry) {
    registry.add<ControllerSplash>("ControllerSplash");
    registry.add<ControllerSplashLoading>("ControllerSplashLoading");
    registry.add<ControllerGame>("ControllerGame");
    registry.add<ControllerUI>("ControllerUI");
}

} // namespace game
