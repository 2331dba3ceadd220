#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <glm/vec3.hpp>

namespace game {

// Debug: tracks the primary mouse button and position while the game is playing; nothing reads it.
class ControllerInput : public engine::Component {
public:
    void awake() override;
    void update() override;

    bool touchDowned = false;
    glm::vec3 TouchDownPosition() const { return _touchDownPosition; }
    glm::vec3 Last() const { return _last; }

private:
    engine::Ref<engine::Camera> _camera;
    glm::vec3 _touchDownPosition{0.0f};
    float _ratioX = 1.0f;
    float _ratioY = 1.0f;
    glm::vec3 _last{0.0f};

public:
    float RatioX() const { return _ratioX; }
    float RatioY() const { return _ratioY; }
};

} // namespace game
