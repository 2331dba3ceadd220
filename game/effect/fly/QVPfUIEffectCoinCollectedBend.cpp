/*
 * Pops up a group of coin images at random offsets and then flies them one after another along a
 * curve to a destination. ShowEffect starts a guarded routine around _CoroutineShowEffect, which
 * prepares the images, starts one _CoroutineMoveImageTo per coin and finally calls onComplete. The
 * routines share _allImages, and the flights run beside the main one, which waits by computed time
 * and not for their end.
 */
#include "game/effect/fly/QVPfUIEffectCoinCollectedBend.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/managers/Managers.h"

#include <algorithm>
#include <numeric>

namespace game {

void QVPfUIEffectCoinCollectedBend::ShowEffect(bool applyDestination, glm::vec3 posDestination,
                                               bool bShowCoinText, int maxEffectImageCount, float money,
                                               OnComplete onComplete, IQVPfUIMoney* effectOnArrive) {
    // The callback is moved into the routine, but effectOnArrive stays a plain pointer that is
    // used at each landing, so its object must live until the last coin has arrived.
    startRoutine(CoroutineShowEffect(applyDestination, posDestination, bShowCoinText, maxEffectImageCount,
                                     money, std::move(onComplete), effectOnArrive));
}

engine::Routine
QVPfUIEffectCoinCollectedBend::CoroutineShowEffect(bool applyDestination, glm::vec3 posDestination,
                                                   bool bShowCoinText, int maxEffectImageCount, float money,
                                                   OnComplete onComplete, IQVPfUIMoney* effectOnArrive) {
    // Named before the co_await: g++ 12 destroys a temporary std::function in a co_await expression twice.
    std::function<engine::Routine()> show = [=, this] {
        // The arguments are captured by copy because this runs later, from inside
        // _CoroutineGuardedShow.
        return _CoroutineShowEffect(applyDestination, posDestination, bShowCoinText, maxEffectImageCount,
                                    money, onComplete, effectOnArrive);
    };
    co_await startRoutine(_CoroutineGuardedShow(std::move(show)));
}

// Restores full size, since the pop-in works on the scale of these images, starting from zero.
void QVPfUIEffectCoinCollectedBend::_ResetReusedImage(engine::Image& img) {
    img.transform().setLocalScale(glm::vec3(1.0f));
}

engine::Routine
QVPfUIEffectCoinCollectedBend::_CoroutineShowEffect(bool applyDestination, glm::vec3 posDestination,
                                                    bool bShowCoinText, int maxEffectImageCount, float money,
                                                    OnComplete onComplete, IQVPfUIMoney* effectOnArrive) {
    co_await engine::WaitForSeconds{StartWait};
    const int n = CoinCount(money, maxEffectImageCount);
    _VeryfyImageCount(n);
    if (_allImages.empty()) co_return;

    RandomGenerator& random = RandomGenerator::Instance();
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    for (engine::Ref<engine::Image>& img : _allImages) {
        glm::vec3 offset(0.0f);
        // A lone coin stays at the centre; several are scattered. The formula maps 0..1 to -1..1,
        // so a random 0.25 with an extent of 100 gives an offset of -50.
        if (_allImages.size() > 1) {
            offset.x = (2.0f * random.GetRange(0.0f, 1.0f) - 1.0f) * _coinSpawnRangeExtent.x;
            offset.y = (2.0f * random.GetRange(0.0f, 1.0f) - 1.0f) * _coinSpawnRangeExtent.y;
        }
        img->transform().setLocalPosition(offset);
        img->transform().setLocalScale(glm::vec3(0.0f));
        // OutBack overshoots full size slightly before settling at 1.
        tweens.tweenLocalScale(img->transform(), glm::vec3(1.0f), 0.5f).setEase(engine::Ease::OutBack);
    }
    _ShowLabel(bShowCoinText, money);
    // Slightly longer than the 0.5 second pop-in, so the coins reach full size before they start
    // to fly.
    co_await engine::WaitForSeconds{0.6};

    const int count = static_cast<int>(_allImages.size());
    if (applyDestination) {
        std::vector<int> order(static_cast<std::size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        // Shuffles indices and not _allImages, so the coins leave in random order while the list
        // keeps its own.
        UtilShuffler::ShuffleList(order, 5);
        float delay = 0.0f;
        for (int index : order) {
            // Started without co_await, so the flights overlap, with delays of 0, 0.05, 0.1
            // seconds and so on.
            startRoutine(_CoroutineMoveImageTo(_allImages[static_cast<std::size_t>(index)], posDestination,
                                               _durationMove, delay, effectOnArrive));
            delay += 0.05f;
        }
    } else {
        // Without a destination there are no landings to make a sound, so it plays once here.
        _PlayCoinSound();
    }
    // Covers the stagger plus one flight. Ten coins with a move of 0.8 wait 1.3 seconds, while the
    // last one starts at 0.45 and lands at about 1.25.
    if (_durationMove > 0.0f)
        co_await engine::WaitForSeconds{(applyDestination ? count * 0.05 : 0.0) + _durationMove};
    if (onComplete) onComplete();
}

engine::Routine QVPfUIEffectCoinCollectedBend::_CoroutineMoveImageTo(engine::Ref<engine::Image> img,
                                                                     glm::vec3 posDestination,
                                                                     float durationMove, float delay,
                                                                     IQVPfUIMoney* effectOnArrive) {
    if (!img) co_return;
    float elapsed = 0.0f;
    while (elapsed < delay) {
        co_await engine::WaitForEndOfFrame{};
        // The image may be gone after any suspension, so the reference is tested again before each
        // use.
        if (!img) co_return;
        elapsed += engine().time().deltaTime;
    }
    // Read after the delay, in world space like the destination, so the curve starts where the
    // coin is now.
    const glm::vec3 from = img->transform().position();
    const glm::vec3 to = posDestination;
    // The ratio for x and z is clamped, keeping the control point between the ends on those axes.
    // The y ratio is free, so the path can bend past either end. From (0, 0) to (100, 200) with
    // ratios 0.5 and 1.5, the control point is (50, 300).
    const float p = std::clamp(_bezierControlPointPosX, 0.0f, 1.0f);
    const float r = _bezierControlPointPosYSizeRatio;
    const glm::vec3 control(from.x + p * (to.x - from.x), from.y + r * (to.y - from.y),
                            from.z + p * (to.z - from.z));
    elapsed = 0.0f;
    const float duration = durationMove;
    while (elapsed < duration) {
        float s = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // An empty curve leaves the speed even; otherwise the curve turns elapsed share into path
        // share, and its result isn't clamped again.
        if (_curveMoveSpeedPattern.length() > 0) s = _curveMoveSpeedPattern.evaluate(s);
        img->transform().setPosition(AfxGlobal::Bezier_GetPositionAt(from, to, control, s));
        elapsed += engine().time().deltaTime;
        co_await engine::WaitForEndOfFrame{};
        if (!img) co_return;
    }
    // Landed: hidden where it is, not snapped to the counter.
    img->gameObject().setActive(false);
    _PlayCoinSound();
    // Runs once per landed coin, so the counter reacts to each arrival.
    if (effectOnArrive) effectOnArrive->ShowMoneyEarningEffect();
}

// Stays silent when the clip, the managers or the audio manager is missing.
void QVPfUIEffectCoinCollectedBend::_PlayCoinSound() {
    if (!_sfxCoinCollected || !Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxAudioClip(_sfxCoinCollected);
}

} // namespace game
