/*
 * Each frame _Aim() projects the target to the screen, picks marker or arrow and stores the
 * arrow's goal position and rotation, then _Smooth() moves the arrow a part of the way to that
 * goal. The two share only the stored goals, so easing goes on even in frames where no new goal is
 * set.
 */
#include "game/ui/targetindicator/QVPfUITargetIndicator.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

void QVPfUITargetIndicator::awake() {
    // Keeps the marker hidden until _Aim() has found the target on screen.
    if (_rootTarget) _rootTarget->gameObject().setActive(false);
}

void QVPfUITargetIndicator::update() {
    // Has to run before _Smooth(), which would otherwise ease towards the previous frame's goal.
    _Aim();
    // glm::quat takes w first, so this is the identity rotation, written again every frame to undo
    // any turn.
    if (_imageExclamation) _imageExclamation->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _Smooth(engine().time().deltaTime);
}

// Reads _canvas without a test, so callers must check it first, as _Aim() does. A canvas without a
// RectTransform gives (0, 0).
glm::vec2 QVPfUITargetIndicator::_ToCanvas(const glm::vec2& screenPoint) const {
    glm::vec2 local(0.0f);
    if (auto* rect = _canvas->getComponent<engine::RectTransform>())
        engine::screenPointToLocalPointInRectangle(*rect, screenPoint, local);
    return local;
}

void QVPfUITargetIndicator::_Aim() {
    engine::Camera* camera = MyHelper::GetCamera();
    // Leaving here changes neither visibility nor goals: marker and arrow stay as they were.
    if (!_target || !_arrowImage || !_canvas || !camera) return;
    const auto& screen = engine::Screen::of(engine());
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    glm::vec3 point = camera->worldToScreenPoint(_target->position() + _targetOffset);
    const bool onScreen = point.z > 0.0f && point.x >= _gap && point.x <= width - _gap && point.y >= _gap &&
                          point.y <= height - _gap;

    if (_useTarget && _rootTarget) {
        _rootTarget->gameObject().setActive(onScreen);
        if (onScreen) _rootTarget->setAnchoredPosition(_ToCanvas({point.x, point.y}));
    }
    if (onScreen) {
        _arrowImage->gameObject().setActive(false);
        return;
    }
    _arrowImage->gameObject().setActive(true);
    if (point.z <= 0.0f) point = -point;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a width of 50 with a gap of 32 would give 18, so 32 is used.
    const glm::vec2 clamped{std::clamp(point.x, _gap, std::max(_gap, width - _gap)),
                            std::clamp(point.y, _gap, std::max(_gap, height - _gap))};
    _targetAnchoredPos = glm::vec3(_ToCanvas(clamped), 0.0f);
    // The screen's halves in whole pixels.
    const float halfWidth = static_cast<float>(screen.width() / 2);
    const float halfHeight = static_cast<float>(screen.height() / 2);
    // Measured from the screen centre to the unclamped point. On a 1920x1080 screen a target at
    // (960, 2000) gives 90 degrees, while the arrow's place is clamped to y 1048 with a gap of 32.
    // Zero degrees means pointing right.
    const float degrees = glm::degrees(std::atan2(point.y - halfHeight, point.x - halfWidth));
    _targetRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

void QVPfUITargetIndicator::_Smooth(float dt) {
    if (!_arrowImage) return;
    const float f = MyHelper::DampenFactor(Dampening, dt);
    const glm::vec2 current = _arrowImage->anchoredPosition();
    const glm::vec2 target(_targetAnchoredPos);
    _arrowImage->setAnchoredPosition(current + (target - current) * f);
    engine::Transform& arrow = _arrowImage->transform();
    arrow.setRotation(glm::slerp(arrow.rotation(), _targetRotation, f));
}

} // namespace game
