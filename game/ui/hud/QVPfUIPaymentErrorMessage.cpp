/*
 * Pops the toast's frame from nothing to full size while the base class shows the message. The
 * current instance sits in a per-run slot that awake() passes to the base class. Showing and
 * hiding both stop running tweens first, so the two never animate against each other.
 */
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/config/Define.h"
#include "game/framework/base/PerRun.h"

namespace game {

namespace {

constexpr float kFramePopDuration = 0.5f;

struct PaymentErrorInstance {
    engine::Ref<HudToastBase> instance;
};

} // namespace

QVPfUIPaymentErrorMessage* QVPfUIPaymentErrorMessage::Instance() {
    // The slot is typed as the base class for _AwakeAsInstance(). The cast relies on the slot's
    // type being local to this file, where only this class uses it.
    return static_cast<QVPfUIPaymentErrorMessage*>(PerRun<PaymentErrorInstance>().instance.get());
}

void QVPfUIPaymentErrorMessage::awake() {
    _AwakeAsInstance(PerRun<PaymentErrorInstance>().instance);
}

void QVPfUIPaymentErrorMessage::ShowErrorMessage(const std::string& message) {
    if (Define::DebugMakeCreatives()) return;
    _KillTweens();
    if (_imgFrameBackground) {
        engine::Transform& frame = _imgFrameBackground->transform();
        // OutBack overshoots full size briefly before settling, which gives the pop.
        frame.setLocalScale(glm::vec3(0.0f));
        engine::TweenManager::of(engine())
            .tweenLocalScale(frame, glm::vec3(1.0f), kFramePopDuration)
            .setEase(engine::Ease::OutBack);
    }
    _StartShowing(message);
}

void QVPfUIPaymentErrorMessage::HideErrorMessage(float duration) {
    _KillTweens();
    // The pop may have been stopped halfway, so the frame is put at full size before it hides.
    if (_imgFrameBackground) _imgFrameBackground->transform().setLocalScale(glm::vec3(1.0f));
    _Hide(duration);
}

} // namespace game
