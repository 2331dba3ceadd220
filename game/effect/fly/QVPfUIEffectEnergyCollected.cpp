/*
 * Plays a single-icon reward: the icon pops up, rests briefly and flies to the destination while
 * an optional label rises and fades. CoroutineShowEffect is the gate: it refuses a second show,
 * recentres the icon, awaits the inner show, then clears _bShowing and calls DestroySelf.
 * Placement runs apart from this in a routine of its own, which hides the root and brings it back
 * one frame later. Cleanup stops the tweens and restores the root, so that the next use starts
 * from a known state.
 */
#include "game/effect/fly/QVPfUIEffectEnergyCollected.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/MyHelper.h"

#include <cmath>
#include <cstdint>

namespace game {

void QVPfUIEffectEnergyCollected::awake() {
    // The label is hidden up front only when the icon and root are bound too; otherwise it keeps
    // its state.
    if (_imageEnergy && _imageRoot && _textCoin) _textCoin->gameObject().setActive(false);
}

void QVPfUIEffectEnergyCollected::InitializeObjectPool() {
    // Overwrites both durations, so values set through the setters or described fields don't
    // survive this call.
    _durationMove = 0.5f;
    _durationText = 1.7f;
}

void QVPfUIEffectEnergyCollected::ShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                             bool bShowCoinText, int maxEffectImageCount, float money,
                                             OnComplete onComplete) {
    startRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText,
                                     maxEffectImageCount, money, std::move(onComplete)));
}

engine::Routine QVPfUIEffectEnergyCollected::CoroutineShowEffect(bool applyDestination,
                                                                 glm::vec3 posDestinationInScreen,
                                                                 bool bShowCoinText,
                                                                 int /*maxEffectImageCount*/, float money,
                                                                 OnComplete onComplete) {
    // The flag is tested and set with no suspension between, so two calls can't both get through.
    if (_bShowing) co_return;
    if (_imageEnergy && _imageRoot) {
        // The previous flight left the icon at its destination, so it goes back under the root and
        // to the root's centre.
        _imageEnergy->transform().setParent(&_imageRoot->transform(), false);
        _imageEnergy->transform().setLocalPosition(glm::vec3(0.0f));
    }
    _bShowing = true;
    // Built before the co_await: g++ 12 destroys the call's temporary arguments there twice.
    engine::Routine show = _CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText,
                                                money, std::move(onComplete));
    co_await startRoutine(std::move(show));
    // Cleared before DestroySelf, so the effect no longer counts as showing when it is handed
    // back.
    _bShowing = false;
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIEffectEnergyCollected::SetPositionInWorld(const glm::vec3& posInWorld) {
    // Hidden until _CoroutineSetPosition has moved it, so the root isn't seen at its old place for
    // a frame.
    if (_imageRoot) _imageRoot->gameObject().setActive(false);
    startRoutine(_CoroutineSetPosition(posInWorld, true));
}

void QVPfUIEffectEnergyCollected::SetPositionInUI(const glm::vec3& posInUI) {
    if (_imageRoot) _imageRoot->gameObject().setActive(false);
    startRoutine(_CoroutineSetPosition(posInUI, false));
}

void QVPfUIEffectEnergyCollected::_Cleanup() {
    _KillTween();
    // Covers a show that was cut short and never reached the reset in CoroutineShowEffect.
    _bShowing = false;
    if (_textCoin) {
        engine::TweenManager& tweens = engine::TweenManager::of(engine());
        // The rise is a tween on the transform and the fade one on the text itself, so both
        // targets have to be cleared.
        tweens.killTweensOf(_textCoin->transform());
        tweens.killTweensOf(*_textCoin);
        _textCoin->gameObject().setActive(false);
    }
    // The flight moves the icon and SetPositionInWorld or SetPositionInUI moves the root; this
    // undoes the root's part.
    if (_initialPosition && _imageRoot) _imageRoot->setAnchoredPosition(_initialPosition->anchoredPosition());
}

void QVPfUIEffectEnergyCollected::_KillTween() {
    if (!_imageEnergy) return;
    engine::TweenManager::of(engine()).killTweensOf(_imageEnergy->transform());
    // A pop stopped halfway would leave an odd size, so stopping also puts the scale back to 1.
    _imageEnergy->transform().setLocalScale(glm::vec3(1.0f));
}

engine::Routine QVPfUIEffectEnergyCollected::_CoroutineShowEffect(bool applyDestination,
                                                                  glm::vec3 posDestinationInScreen,
                                                                  bool bShowCoinText, float money,
                                                                  OnComplete onComplete) {
    // With no icon there is nothing to wait for: the callback fires at once, and the caller still
    // clears the flag and calls DestroySelf.
    if (!_imageEnergy) {
        if (onComplete) onComplete();
        co_return;
    }
    co_await engine::WaitForSeconds{0.05};
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_textCoin) {
        if (bShowCoinText) {
            // Drops the fraction toward zero, so 12.9 shows as +12; NaN and infinity show as +0.
            const double whole = std::isfinite(money) ? std::trunc(static_cast<double>(money)) : 0.0;
            _textCoin->setText(
                engine::formatText(engine::DecimalMode::Locale, "+{0}", {static_cast<std::int64_t>(whole)}));
            _textCoin->gameObject().setActive(true);
            engine::Transform& label = _textCoin->transform();
            label.setLocalPosition(_textOffset);
            tweens.tweenLocalPosition(label, _textOffset + glm::vec3(0.0f, 256.0f, 0.0f), _durationText);
            // The last fade may have ended at 0, so full opacity is restored before the new one
            // starts.
            _textCoin->setAlpha(1.0f);
            engine::tweenAlpha(*_textCoin, 0.0f, _durationText);
        } else {
            _textCoin->gameObject().setActive(false);
        }
    }
    // Has to come before the scale is set to 0, because it resets the scale to 1.
    _KillTween();
    engine::Transform& icon = _imageEnergy->transform();
    icon.setLocalScale(glm::vec3(0.0f));
    // OutBack overshoots the double size a little before settling on it. The pop takes 0.25 s of
    // the 0.35 s wait, so the icon rests for 0.1 s.
    tweens.tweenLocalScale(icon, glm::vec3(2.0f), 0.25f).setEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds{0.35};
    // The image is checked again because it may have gone during the wait, and icon refers to its
    // transform.
    if (applyDestination && _imageEnergy) {
        tweens.tweenPosition(icon, posDestinationInScreen, _durationMove);
        tweens.tweenLocalScale(icon, glm::vec3(1.0f), _durationMove);
    }
    // With the 0.5 s default this is 0.6 s, so the whole show takes about 0.05 + 0.35 + 0.6 = 1 s.
    // The label's own duration isn't waited for.
    if (_durationMove > 0.0f) co_await engine::WaitForSeconds{_durationMove + 0.1};
    if (onComplete) onComplete();
}

engine::Routine QVPfUIEffectEnergyCollected::_CoroutineSetPosition(glm::vec3 pos, bool inWorld) {
    co_await engine::NextFrame{};
    if (!_imageRoot) co_return;
    // The world point is converted after the frame has passed, so it uses the view as it is then.
    // UI positions are taken as they are.
    _imageRoot->transform().setPosition(inWorld ? MyHelper::WorldToScreenPoint(pos) : pos);
    _imageRoot->gameObject().setActive(true);
}

} // namespace game
