/*
 * Registers eleven component types with the engine's registry, each under a text key that matches
 * its class name.
 */
#include "game/controller/creative/CreativeComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/controller/ControllerInput.h"
#include "game/controller/creative/QVCreativeCameraMove.h"
#include "game/controller/creative/QVCreativeControllerInstallManyFurniture.h"
#include "game/controller/creative/QVCreativeSettingController.h"
#include "game/controller/creative/QVCreativeStaticData.h"
#include "game/controller/creative/QVCreative_SetCameraCartSpeed.h"
#include "game/controller/creative/QVPfPlayerCharacterAnimation.h"
#include "game/framework/debug/QVFPSDisplay.h"
#include "game/framework/debug/QVPfUIHandSimulator.h"
#include "game/framework/debug/QVTest.h"
#include "game/ui/menu/MainScene/QVPfUICharacterInUI.h"

namespace game {

// Each key is a literal written beside the type and is not derived from it. Renaming a class
// therefore leaves its key unchanged, and any data that refers to a component by key depends on
// that spelling.
void registerCreativeComponents(engine::ComponentRegistry& registry) {
    registry.add<QVCreativeCameraMove>("QVCreativeCameraMove");
    registry.add<QVCreative_SetCameraCartSpeed>("QVCreative_SetCameraCartSpeed");
    registry.add<QVCreativeControllerInstallManyFurniture>("QVCreativeControllerInstallManyFurniture");
    registry.add<QVCreativeSettingController>("QVCreativeSettingController");
    registry.add<QVCreativeStaticData>("QVCreativeStaticData");
    registry.add<QVPfUIHandSimulator>("QVPfUIHandSimulator");
    registry.add<QVTest>("QVTest");
    registry.add<QVFPSDisplay>("QVFPSDisplay");
    registry.add<ControllerInput>("ControllerInput");
    registry.add<QVPfPlayerCharacterAnimation>("QVPfPlayerCharacterAnimation");
    // The key follows the class name `QVPfCharacterInUI`, which differs from the name of its
    // header, `QVPfUICharacterInUI.h`.
    registry.add<QVPfCharacterInUI>("QVPfCharacterInUI");
}

} // namespace game
