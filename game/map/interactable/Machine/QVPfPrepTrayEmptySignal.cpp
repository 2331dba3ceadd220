/*
 * Shows, hides and orients a floating sign. Showing and hiding both switch the object's active
 * state, stop tweens on the pivot and put it back to full size.
 */
#include "game/map/interactable/Machine/QVPfPrepTrayEmptySignal.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVPfPrepTrayEmptySignal::update() {
    engine::Camera* camera = engine::Camera::main(engine());
    // Without a main camera the sign keeps its last orientation.
    if (!camera) return;
    transform().lookAt(camera->transform().position());
}

void QVPfPrepTrayEmptySignal::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (_icon) _icon->sprite = std::move(sprite);
}

// The sign appears at full size at once; the effect flag leaves no animation to wait for.
void QVPfPrepTrayEmptySignal::ShowSignal(bool /*withEffect*/) {
    _SetActive(true);
    // Tweens are stopped before the scale is set, since one still running would overwrite it in a
    // later frame.
    _KillTween();
    if (_pivot) _pivot->setLocalScale(glm::vec3(1.0f));
}

void QVPfPrepTrayEmptySignal::HideSignal(bool /*withEffect*/) {
    _KillTween();
    if (_pivot) _pivot->setLocalScale(glm::vec3(1.0f));
    _SetActive(false);
}

void QVPfPrepTrayEmptySignal::_KillTween() {
    if (_pivot) engine::TweenManager::of(engine()).killTweensOf(*_pivot);
}

void QVPfPrepTrayEmptySignal::_SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().setActive(active);
}

} // namespace game
