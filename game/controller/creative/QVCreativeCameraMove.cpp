/*
 * Blends the main camera's position and rotation between two marks, reading both marks again on
 * each frame of the move.
 */
#include "game/controller/creative/QVCreativeCameraMove.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace game {

void QVCreativeCameraMove::update() {
    _UpdateForMove(engine().time().deltaTime);
}

void QVCreativeCameraMove::_UpdateForMove(float deltaTime) {
    // Clearing `_move` pauses the move, since `_elapsed` is kept. The end test runs before time is
    // added, so the crossing frame still lands on the end: at duration 2, 1.99 + 0.02 gives 1.005,
    // clamped to 1.
    if (!_move || !_cameraMoveFrom || !_cameraMoveTo || _elapsed >= _moveDuration) return;
    engine::Camera* camera = MyHelper::GetCamera();
    if (!camera) return;
    // Time is added only once a camera is found, so frames without one use up none of the move.
    _elapsed += deltaTime;
    float t = std::clamp(_elapsed / _moveDuration, 0.0f, 1.0f);
    if (_movePattern.length() > 0) t = _movePattern.evaluate(t);
    engine::Transform& cam = camera->transform();
    if (_applyMove) {
        const glm::vec3 from = _cameraMoveFrom->position();
        const glm::vec3 to = _cameraMoveTo->position();
        cam.setPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }
    if (_applyRotation) {
        const glm::quat a = _cameraMoveFrom->rotation();
        glm::quat b = _cameraMoveTo->rotation();
        // `b` and `-b` are the same rotation; flipping the sign makes the blend take the shorter
        // way round.
        if (glm::dot(a, b) < 0.0f) b = -b;
        const float s = std::clamp(t, 0.0f, 1.0f);
        cam.setRotation(glm::normalize(a * (1.0f - s) + b * s));
    }
}

} // namespace game
