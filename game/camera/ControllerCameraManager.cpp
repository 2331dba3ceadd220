/*
 * Hands the view from one virtual camera to another by lowering the old one's priority and raising
 * the new one's, after setting how the main camera blends between them. The blender is looked up
 * on awake and again on activation while still missing. Its original default blend is recorded
 * once, so that a one-time override can be undone.
 */
#include "game/camera/ControllerCameraManager.h"

#include "engine/render/Camera.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void ControllerCameraManager::_VerifyCameraBlender() {
    // Returning early keeps the recorded default intact; reading it again after an override would
    // store the override as the default.
    if (_cameraBlender) return;
    engine::Camera* camera = MyHelper::GetCamera();
    engine::CameraBlender* blender = camera ? camera->getComponent<engine::CameraBlender>() : nullptr;
    if (!blender) return;
    _cameraBlender = engine::Ref<engine::CameraBlender>(blender);
    _defaultBlendDefinition = blender->getDefaultBlend();
}

void ControllerCameraManager::ActivateNewCamera(engine::Component* camera, bool overrideDefaultBlendingOption,
                                                engine::BlendStyle blendStyle, float duration) {
    // Lowered first so that activating the current camera again still leaves it high: it goes to
    // 10 here and back to 20 at the end.
    if (_currentActiveCamera) _currentActiveCamera->setPriority(_camPriorityLow);
    auto* next = dynamic_cast<engine::VirtualCamera*>(camera);
    // Without a new camera the old one stays recorded, now ranked low.
    if (!next) return;
    _VerifyCameraBlender();
    // Set on each activation, not only for overrides, so a plain switch after an override gets the
    // recorded blend back. blendStyle and duration count only with the override flag.
    if (_cameraBlender)
        _cameraBlender->setDefaultBlend(overrideDefaultBlendingOption
                                            ? engine::BlendDefinition(blendStyle, duration)
                                            : _defaultBlendDefinition);
    _currentActiveCamera = engine::Ref<engine::VirtualCamera>(next);
    next->setPriority(_camPriorityHigh);
}

} // namespace game
