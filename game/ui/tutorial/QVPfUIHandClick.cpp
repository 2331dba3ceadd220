/*
 * StartHandClick() only records the point and raises a flag; update() starts the pulse once pivot,
 * image and point are all present, and then keeps the hand on the point. The pulse scales the
 * pivot while the position is set on the image, so the two do not overwrite each other.
 */
#include "game/ui/tutorial/QVPfUIHandClick.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVPfUIHandClick::awake() {
    if (_pivot && _imageHand) _imageHand->gameObject().setActive(false);
}

void QVPfUIHandClick::StartHandClick(engine::Transform* pointHandInUI) {
    ShowObject(true, false);
    _pointHand = engine::Ref<engine::Transform>(pointHandInUI);
    _flagStartHandClick = true;
}

void QVPfUIHandClick::update() {
    if (_flagStartHandClick && _pivot && _imageHand && _pointHand) {
        _StartPulse();
        _flagStartHandClick = false;
    }
    if (_imageHand && _pointHand) _imageHand->transform().setPosition(_pointHand->position());
}

void QVPfUIHandClick::_StartPulse() {
    // Ends an earlier pulse and resets the scale, so that repeated starts do not stack tweens.
    _KillPulse();
    _imageHand->gameObject().setActive(true);
    _imageHand->transform().setPosition(_pointHand->position());
    engine::TweenManager::of(engine())
        .tweenLocalScale(*_pivot, glm::vec3(kPulseScale), kPulseDuration)
        .setLoops(-1, engine::LoopType::Yoyo);
}

void QVPfUIHandClick::_KillPulse() {
    if (!_pivot) return;
    engine::TweenManager::of(engine()).killTweensOf(*_pivot);
    // A killed tween can leave the scale anywhere between 0.8 and 1.
    _pivot->setLocalScale(glm::vec3(1.0f));
}

void QVPfUIHandClick::SetFlip(bool bFlip) {
    if (_pivot) _pivot->setLocalEulerAngles(bFlip ? glm::vec3(0.0f, 180.0f, 0.0f) : glm::vec3(0.0f));
}

void QVPfUIHandClick::ShowObject(bool bShow, bool withEffect) {
    if (!_pivot) {
        ComponentProperty::ShowObject(bShow, withEffect);
        return;
    }
    if (_pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

void QVPfUIHandClick::Cleanup() {
    // Drops a start still waiting for update(), so it cannot fire on the next use.
    _flagStartHandClick = false;
    ShowObject(true, false);
    SetFlip(false);
    _KillPulse();
    if (_imageHand) _imageHand->gameObject().setActive(false);
    _pointHand = engine::Ref<engine::Transform>();
}

} // namespace game
