#pragma once

#include "engine/camera/CameraBlender.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/framework/tasksystem/InputCameraServices.h"

namespace game {

// Switches the live virtual camera by priority: the one it activates gets 20, the one it replaces 10,
// and the main camera's blender blends with the default blend it had when first looked up.
class ControllerCameraManager : public engine::Component, public IControllerCameraManager {
public:
    static void describe(engine::FieldList<ControllerCameraManager>& /*fields*/) {}

    static constexpr int _camPriorityHigh = 20;
    static constexpr int _camPriorityLow = 10;

    void ActivateNewCamera(engine::Component* camera, bool overrideDefaultBlendingOption,
                           engine::BlendStyle blendStyle, float duration) override;
    engine::VirtualCamera* CurrentActiveCamera() const { return _currentActiveCamera.get(); }
    const engine::BlendDefinition& DefaultBlendDefinition() const { return _defaultBlendDefinition; }

    void awake() override { _VerifyCameraBlender(); }

private:
    void _VerifyCameraBlender();

    engine::Ref<engine::CameraBlender> _cameraBlender;
    engine::BlendDefinition _defaultBlendDefinition;
    engine::Ref<engine::VirtualCamera> _currentActiveCamera;
};

} // namespace game
