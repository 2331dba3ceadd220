/*
 * Plays a coin show in two legs: pooled images spread from the centre to evenly spaced points on a
 * ring, then fly to the destination together. ShowEffect starts CoroutineShowEffect, which hands a
 * factory for the real show to the base's guard, and the guard runs it if no other show is on. The
 * legs are timed by fixed waits rather than tween callbacks, so a wait has to outlast the tweens
 * started before it.
 */
#include "game/effect/fly/QVPfUIEffectCoinCollectedCircle.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace game {

void QVPfUIEffectCoinCollectedCircle::ShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                                 bool bShowCoinText, int maxEffectImageCount, float money,
                                                 OnComplete onComplete) {
    startRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText,
                                     maxEffectImageCount, money, std::move(onComplete)));
}

engine::Routine QVPfUIEffectCoinCollectedCircle::CoroutineShowEffect(bool applyDestination,
                                                                     glm::vec3 posDestinationInScreen,
                                                                     bool bShowCoinText,
                                                                     int maxEffectImageCount, float money,
                                                                     OnComplete onComplete) {
    // Named before the co_await: g++ 12 destroys a temporary std::function in a co_await expression twice.
    std::function<engine::Routine()> show = [=, this] {
        // Reached once the guard has let the show in, so a refused call never creates the inner
        // routine.
        return _CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText,
                                    maxEffectImageCount, money, onComplete);
    };
    co_await startRoutine(_CoroutineGuardedShow(std::move(show)));
}

engine::Routine QVPfUIEffectCoinCollectedCircle::_CoroutineShowEffect(bool applyDestination,
                                                                      glm::vec3 posDestinationInScreen,
                                                                      bool bShowCoinText,
                                                                      int maxEffectImageCount, float money,
                                                                      OnComplete onComplete) {
    co_await engine::WaitForSeconds{StartWait};
    // Refills _allImages with live images, and nothing suspends before the ring loop ends, which
    // is why that loop can dereference them unchecked.
    _VeryfyImageCount(CoinCount(money, maxEffectImageCount));
    if (_allImages.empty()) co_return;

    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    const std::size_t n = _allImages.size();
    // A lone coin stays at the centre and skips both the ring and its wait.
    if (n >= 2) {
        for (std::size_t i = 0; i < n; ++i) {
            // With n = 4 the angles are 0, 90, 180 and 270 degrees, so at radius 160 coin 1 heads
            // for about (0, 160).
            const float a = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(n));
            engine::Transform& coin = _allImages[i]->transform();
            coin.setLocalPosition(glm::vec3(0.0f));
            tweens.tweenLocalPosition(
                coin, glm::vec3(_moveCircleRadius * std::cos(a), _moveCircleRadius * std::sin(a), 0.0f),
                0.5f);
        }
    }
    _ShowLabel(bShowCoinText, money);
    // The ring tween lasts 0.5 s, which leaves 0.1 s of rest before the flight.
    if (n >= 2) co_await engine::WaitForSeconds{0.6};

    if (applyDestination) {
        for (engine::Ref<engine::Image>& img : _allImages) {
            if (!img) continue;
            // Clears whatever is left of the ring tween, so that two tweens don't drive the same
            // position.
            _KillTween(*img);
            tweens.tweenPosition(img->transform(), posDestinationInScreen, _durationMove);
        }
    }
    // A flight of 0.5 s gives a wait of 0.6 s. The wait also runs when applyDestination is false
    // and the coins stay on the ring.
    if (_durationMove > 0.0f) co_await engine::WaitForSeconds{_durationMove + 0.1};
    // Comes before the guard clears _bShowing and calls DestroySelf, so the callback still finds
    // the effect in its showing state.
    if (onComplete) onComplete();
}

} // namespace game
