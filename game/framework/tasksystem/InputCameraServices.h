#pragma once

#include "engine/camera/CameraBlender.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class Collider;
class Component;
class Transform;
class Routine;
} // namespace engine

namespace game {

class ControllerGame;
class QVTaskMyGameMain;
struct QVStaticTaskInfoData;

// What the task framework and the play controller use of the player's input handlers and the cameras.
// The camera and input components implement these; the framework holds them as plain component
// references and reaches them through these interfaces.

// A free-look camera preset.
class IQVCMHandlerFreeLook {
public:
    virtual ~IQVCMHandlerFreeLook() = default;
    // Seconds the camera takes to move to this preset.
    virtual float Duration() const = 0;
};

// A touch or key handler that feeds the player character.
class IQVInputHandlerBase {
public:
    virtual ~IQVInputHandlerBase() = default;
    // A disabled handler ignores input.
    virtual void SetEnabled(bool bEnable) = 0;
};

// Camera switching on the play controller's object; the controller only holds it for others.
class IControllerCameraChanger {
public:
    virtual ~IControllerCameraChanger() = default;
    // Copies the preset onto the custom camera and makes that the active camera.
    virtual void SetActiveCameraCustom(IQVCMHandlerFreeLook* preset) = 0;
};

// Camera priorities on the play controller's object; the controller only holds it for others.
class IControllerCameraManager {
public:
    virtual ~IControllerCameraManager() = default;
    // Gives the new virtual camera priority 20 and the previous one 10; the style and duration replace the
    // default blend only when overriding.
    virtual void ActivateNewCamera(engine::Component* camera, bool overrideDefaultBlendingOption,
                                   engine::BlendStyle blendStyle, float duration) = 0;
};

// Tap input on an object's colliders (starts disabled): a press and release on the same collider within
// 0.25 s that did not start over the UI raises `OnClickObject`.
class IQVInputHandler3DClick {
public:
    virtual ~IQVInputHandler3DClick() = default;
    virtual void SetEnabled(bool bEnable) = 0;
    virtual void SetOnClickObject(std::function<void(engine::Collider* collider)> handler) = 0;
};

// The player character (`QVPfCharacterPlayer`), as the store's gameplay task drives it.
class IQVPfCharacterPlayer {
public:
    virtual ~IQVPfCharacterPlayer() = default;

    virtual void SetGameController(ControllerGame* controller) = 0;
    virtual void SetParentTask(QVTaskMyGameMain* task) = 0;
    // The gameplay task set with SetParentTask; null when none was set.
    virtual QVTaskMyGameMain* GetParentTask() const { return nullptr; }
    virtual void SetParentHand(engine::Transform* hand) = 0;
    // The player's virtual camera; null when it has none.
    virtual engine::Component* VirtualCamera() const = 0;

    virtual void EnableInput(bool enabled) = 0;
    virtual void EnableCharacterController(bool enable) = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual void SetHorizontalRotateAngle(float angle) = 0;
    virtual glm::vec3 GetPosition() const = 0;
    virtual bool IsOccupyingSomething() const = 0;
    virtual bool IsQueryRecipePriceShowing() const = 0;
    virtual void TryToShowCameraAtTarget(engine::Transform* target) = 0;
    virtual engine::Routine CoroutineTryToStartTutorialForTask(QVTaskType::QVTask taskType) = 0;
    virtual void TryToShowTutorialForActionMenu(QVInteractableType::QVInteractionType actionType) = 0;
    virtual void NotifyUserTaskStart(int index, const QVStaticTaskInfoData* row) = 0;
    virtual void NotifyUserTaskComplete(int index, const QVStaticTaskInfoData* row) = 0;
    // Drops what it holds (unmarking a held box) and destroys the player object.
    virtual void DestroySelf() = 0;
};

} // namespace game
