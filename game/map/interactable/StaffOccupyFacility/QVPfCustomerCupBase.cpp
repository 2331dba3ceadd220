/*
 * Resets a pooled cup and runs its lid. Awake and Cleanup both leave it empty with the lid hidden,
 * so that a reused cup starts like a new one, and CloseLid brings the lid back. A cup without a
 * lid skips these steps.
 */
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVPfCustomerCupBase::_MyAwake() {
    QVPfMenuObjectBase::_MyAwake();
    _VerifyLid();
    SetFillAmount(0.0f);
    _HideLid();
}

void QVPfCustomerCupBase::Cleanup() {
    QVPfMenuObjectBase::Cleanup();
    _currentMenu = QVMenuType::None;
    // The call is virtual, so a derived cup also empties its visible surface here.
    SetFillAmount(0.0f);
    _HideLid();
}

void QVPfCustomerCupBase::DestroySelf(float, float) {
    // Both arguments are dropped, so a cup takes no account of the times a caller asks for.
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfCustomerCupBase::_KillTween() {
    QVPfMenuObjectBase::_KillTween();
    if (engine::Transform* lid = _lid.get()) Tweens().killTweensOf(*lid, false);
}

void QVPfCustomerCupBase::_VerifyLid() {
    if (_verifiedLid) return;
    // The scale is read once, before CloseLid can set the lid to zero, or that zero would become
    // its full size.
    _verifiedLid = true;
    if (engine::Transform* lid = _lid.get()) _lidOriginalScale = lid->localScale();
}

void QVPfCustomerCupBase::_HideLid() {
    if (engine::Transform* lid = _lid.get()) lid->gameObject().setActive(false);
}

void QVPfCustomerCupBase::CloseLid(float duration) {
    _VerifyLid();
    engine::Transform* lid = _lid.get();
    if (!lid) return;
    lid->gameObject().setActive(true);
    // A closing tween still running would overwrite the scale set next.
    Tweens().killTweensOf(*lid, false);
    lid->setLocalScale(_lidOriginalScale);
    if (duration <= 0.0f) return;
    lid->setLocalScale(glm::vec3(0.0f));
    Tweens().tweenLocalScale(*lid, _lidOriginalScale, duration);
}

glm::vec3 QVPfCustomerCupBase::GetPositionTop() const {
    return _posTop ? _posTop->position() : transform().position();
}

glm::vec3 QVPfCustomerCupBase::GetPositionPouring() const {
    return _posPouring ? _posPouring->position() : transform().position();
}

void QVPfCustomerCupBase::TryToShowTutorialHandForClick() {
    _TryToShowTutorialTemporaryHandForClick(_GetTutorialUIHandPoint(), TutorialTapDrinkToDeliver, 3);
}

} // namespace game
