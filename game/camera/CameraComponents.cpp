/*
 * Registers the camera components under fixed names, so that code holding the registry can refer
 * to each type by its string instead of its class.
 */
#include "game/camera/CameraComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/camera/ControllerCameraChanger.h"
#include "game/camera/ControllerCameraManager.h"
#include "game/camera/QVCMHandlerFreeLook.h"

namespace game {

void registerCameraComponents(engine::ComponentRegistry& registry) {
    registry.add<ControllerCameraChanger>("ControllerCameraChanger");
    registry.add<ControllerCameraManager>("ControllerCameraManager");
    registry.add<QVCMHandlerFreeLook>("QVCMHandlerFreeLook");
}

} // namespace game
