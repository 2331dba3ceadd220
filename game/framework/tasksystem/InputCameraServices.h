#pragma once

namespace game {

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
};

// Camera priorities on the play controller's object; the controller only holds it for others.
class IControllerCameraManager {
public:
    virtual ~IControllerCameraManager() = default;
};

} // namespace game
