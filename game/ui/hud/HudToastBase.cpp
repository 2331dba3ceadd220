/*
 * Runs a toast through its cycle of showing, waiting and fading. _StartShowing sets the text,
 * turns the pivot on, fades in and arms the countdown; update runs the countdown and starts the
 * fade-out, whose end turns the pivot off. The pivot's active state says whether the toast is up,
 * while _flagPendingHide says only whether the countdown runs.
 */
#include "game/ui/hud/HudToastBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

// A duration of zero or less sets the alpha at once and drops onEnd, so the caller must do the end
// work itself.
void FadeGraphic(engine::Graphic& graphic, float alpha, float duration, std::function<void()> onEnd,
                 const engine::Component& owner) {
    if (duration <= 0.0f) {
        graphic.setAlpha(alpha);
        return;
    }
    // The tween reads and writes through this reference, so a graphic destroyed in mid-fade is
    // skipped.
    const engine::Ref<engine::Graphic> target(&graphic);
    engine::TweenHandle tween =
        engine::TweenManager::of(owner.engine())
            .tweenValue<float>(
                &graphic.gameObject(), [target] { return target ? target->alpha() : 0.0f; },
                [target](const float& a) {
                    if (target) target->setAlpha(a);
                },
                alpha, duration);
    if (onEnd) tween.onComplete(std::move(onEnd), &owner);
}

} // namespace

bool HudToastBase::_AwakeAsInstance(engine::Ref<HudToastBase>& instance) {
    if (instance && instance.get() != this) {
        engine().destroy(&gameObject());
        return false;
    }
    instance = engine::Ref<HudToastBase>(this);
    engine().dontDestroyOnLoad(&gameObject());
    _Initialize();
    return true;
}

void HudToastBase::_Initialize() {
    _Fade(_alphaForHide, 0.0f, true);
    _ShowPivot(false);
    _flagPendingHide = false;
}

void HudToastBase::_KillTweens() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_imgFrameBackground) tweens.killTweensOf(_imgFrameBackground->transform());
    if (engine::Text* text = _MessageText()) tweens.killTweensOf(text->transform());
}

void HudToastBase::_Fade(float alpha, float duration, bool hideAtEnd) {
    // An instant fade makes no tween to wait for, so the pivot goes off here.
    if (duration <= 0.0f && hideAtEnd) _ShowPivot(false);
    std::function<void()> onEnd;
    if (hideAtEnd && duration > 0.0f) onEnd = [this] { _ShowPivot(false); };
    // The end callback rides on the frame's tween alone, so it runs once although two graphics
    // fade.
    if (_imgFrameBackground) FadeGraphic(*_imgFrameBackground, alpha, duration, std::move(onEnd), *this);
    if (engine::Text* text = _MessageText()) FadeGraphic(*text, alpha, duration, nullptr, *this);
}

// A new message restarts the fade-in and the countdown.
void HudToastBase::_StartShowing(const std::string& message) {
    if (engine::Text* text = _MessageText()) text->setText(message);
    _ShowPivot(true);
    _Fade(_alphaForShow, _fadeInDuration, false);
    // With a showing time of zero or less no countdown is armed, and the toast stays up until
    // _Hide.
    _flagPendingHide = _durationShowing > 0.0f;
    if (_flagPendingHide) _remainedTimeToHide = _durationShowing;
}

void HudToastBase::_Hide(float duration) {
    _Fade(_alphaForHide, duration, true);
    _flagPendingHide = false;
}

void HudToastBase::update() {
    if (!_flagPendingHide) return;
    _remainedTimeToHide -= engine().time().deltaTime;
    if (_remainedTimeToHide > 0.0f) return;
    _flagPendingHide = false;
    _Fade(_alphaForHide, _fadeOutDuration, true);
}

void HudToastBase::_ShowPivot(bool bShow) {
    if (_pivot && _pivot->activeSelf() != bShow) _pivot->setActive(bShow);
}

} // namespace game
