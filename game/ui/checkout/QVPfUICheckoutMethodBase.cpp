/*
 * Provides the shared life cycle of the payment screens: guarded wake-up, cleanup, reporting and
 * the panel slides. Derived screens plug in through virtual hooks, and a finished slide out ends
 * in DestroySelf.
 */
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"

namespace game {

void QVPfUICheckoutMethodBase::awake() {
    if (_paymentType == QVPaymentType::None) return;
    _MyAwake();
}

void QVPfUICheckoutMethodBase::onDestroy() {
    // Tweens stop before the derived teardown, because a slide's completion would call back into
    // this object.
    _KillTween();
    _MyOnDestroy();
}

void QVPfUICheckoutMethodBase::Cleanup() {
    OnCheckoutChanged = nullptr;
    OnCheckoutComplete = nullptr;
    // A virtual call, so a derived screen also releases its own tutorial objects here.
    StopCheckoutTutorial();
}

void QVPfUICheckoutMethodBase::StartCheckout(engine::Transform*, engine::Transform*, const glm::vec3&) {
    _KillTween();
}

void QVPfUICheckoutMethodBase::_Report(const CheckoutHandler& handler, float value) const {
    if (!handler) return;
    const CheckoutHandler call = handler;
    call(_paymentType, value);
}

AudioManager* QVPfUICheckoutMethodBase::_Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}

void QVPfUICheckoutMethodBase::_SlideIn(engine::Transform& pivot, const glm::vec3& restingPosition,
                                        float duration) {
    // Placed below first, as the tween starts from the current position: a resting y of 100 starts
    // at -924.
    pivot.setLocalPosition(restingPosition - glm::vec3(0.0f, kSlideDistance, 0.0f));
    engine::TweenManager::of(engine())
        .tweenLocalPosition(pivot, restingPosition, duration)
        .setEase(engine::Ease::OutBack);
}

void QVPfUICheckoutMethodBase::_SlideOut(engine::Transform& pivot, const glm::vec3& restingPosition,
                                         float duration) {
    engine::TweenManager::of(engine())
        .tweenLocalPosition(pivot, restingPosition - glm::vec3(0.0f, kSlideDistance, 0.0f), duration)
        .setEase(engine::Ease::InBack)
        .onComplete([this] { DestroySelf(0.0f, 0.0f); }, this);
}

} // namespace game
