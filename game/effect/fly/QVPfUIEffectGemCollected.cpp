/*
 * Plays a reward with the images already present under the template's root, each popping up at its
 * own place and then flying off. The first show collects the images and their positions into two
 * lists that share an index, and later shows reuse them. The inner routine launches the images in
 * shuffled order at short intervals, waits for the last one and calls back; CoroutineShowEffect
 * then clears the flag and calls DestroySelf. Start positions are world positions, so awake has to
 * record the label and root before a show or a pool reset uses them.
 */
#include "game/effect/fly/QVPfUIEffectGemCollected.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/UtilShuffler.h"

namespace game {

void QVPfUIEffectGemCollected::awake() {
    if (!_imageRoot || !_textCoin) return;
    // Taken before any show has moved the label, since each labelled show starts from this point.
    _origianlPositionOfTextCoin = _textCoin->transform().position();
    _originalImageRootPosition = _imageRoot->transform().position();
    // Left empty here so that the first show does the search, through _VeryfyFindAllImage.
    _allImages.clear();
    _originalPosition.clear();
}

void QVPfUIEffectGemCollected::ShowEffect(bool applyDestination, glm::vec3 posDestinationInScreen,
                                          bool bShowCoinText, float money, OnComplete onComplete) {
    startRoutine(CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText, money,
                                     std::move(onComplete)));
}

engine::Routine QVPfUIEffectGemCollected::CoroutineShowEffect(bool applyDestination,
                                                              glm::vec3 posDestinationInScreen,
                                                              bool bShowCoinText, float money,
                                                              OnComplete onComplete) {
    // A second call during a show ends here, before it can touch the images in flight.
    if (_bShowing) co_return;
    _bShowing = true;
    // Built before the co_await: g++ 12 destroys the call's temporary arguments there twice.
    engine::Routine show = _CoroutineShowEffect(applyDestination, posDestinationInScreen, bShowCoinText,
                                                money, std::move(onComplete));
    co_await startRoutine(std::move(show));
    _bShowing = false;
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIEffectGemCollected::_InitializeObjectPool() {
    // Relies on the position saved by awake; without it the root would go to the zero default.
    if (_imageRoot) _imageRoot->transform().setPosition(_originalImageRootPosition);
    // Resets both durations on each pool start, whatever the setters or described fields gave
    // them.
    _durationMove = 0.5f;
    _durationText = 1.7f;
}

void QVPfUIEffectGemCollected::_Cleanup() {
    // Tweens stop first, while the images are still listed and active; the list itself is kept for
    // the next show.
    _StopAllTween();
    _ShowAllImages(false);
    _bShowing = false;
    if (!_textCoin) return;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // Rise and fade have different targets, the transform and the text, so each needs its own
    // call.
    tweens.killTweensOf(_textCoin->transform());
    tweens.killTweensOf(*_textCoin);
    _textCoin->gameObject().setActive(false);
}

void QVPfUIEffectGemCollected::_FindAllImages(engine::Transform& parent) {
    // Deeper images come before their parents; the root's own image is never taken.
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.child(i);
        if (!child) continue;
        _FindAllImages(*child);
        if (auto* image = child->gameObject().getComponent<engine::Image>()) {
            _allImages.emplace_back(image);
            // Pushed together with the image, so entry i of both lists belongs to the same gem.
            // _MoveImageTo depends on that.
            _originalPosition.push_back(child->position());
        }
    }
}

void QVPfUIEffectGemCollected::_VeryfyFindAllImage() {
    // Searches only while the list is empty, so the positions are those of the first show and
    // don't follow later moves of the root.
    if (_allImages.empty() && _imageRoot) _FindAllImages(_imageRoot->transform());
}

void QVPfUIEffectGemCollected::_ShowAllImages(bool bShow) {
    for (engine::Ref<engine::Image>& img : _allImages)
        if (img) img->gameObject().setActive(bShow);
}

void QVPfUIEffectGemCollected::_StopAllTween() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // Scale and position tweens both sit on the transform, so one call per image stops the pop and
    // the flight.
    for (engine::Ref<engine::Image>& img : _allImages)
        if (img) tweens.killTweensOf(img->transform());
}

// Launches one image and returns the seconds until it lands, 0.5 + 0.45 = 0.95 at the default
// duration. The index must be valid in both lists.
float QVPfUIEffectGemCollected::_MoveImageTo(int imageIndex, bool applyDestination,
                                             glm::vec3 posDestinationInScreen) {
    const auto index = static_cast<std::size_t>(imageIndex);
    engine::Image* img = _allImages[index].get();
    // A destroyed image still reports the full time, so the final wait is the same whichever image
    // comes last.
    if (!img) return _durationMove + 0.45f;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    engine::Transform& t = img->transform();
    img->gameObject().setActive(true);
    t.setLocalScale(glm::vec3(0.0f));
    tweens.tweenLocalScale(t, glm::vec3(1.0f), 0.3f);
    // The last show left the image at its target, so it must go back before the new tween starts.
    t.setPosition(_originalPosition[index]);
    // Without a destination the image rises 300 units above its own start.
    const glm::vec3 to =
        applyDestination ? posDestinationInScreen : _originalPosition[index] + glm::vec3(0.0f, 300.0f, 0.0f);
    engine::Ref<engine::Image> ref(img);
    tweens.tweenPosition(t, to, _durationMove)
        .setDelay(0.45f)
        .onComplete([this, ref] { startRoutine(_DelayHide(ref, 0.1f)); }, this);
    return _durationMove + 0.45f;
}

engine::Routine QVPfUIEffectGemCollected::_DelayHide(engine::Ref<engine::Image> img, float delay) {
    co_await engine::WaitForSeconds{delay};
    // The gem stays visible at its target for the length of the delay.
    if (img) img->gameObject().setActive(false);
}

engine::Routine QVPfUIEffectGemCollected::_CoroutineShowEffect(bool applyDestination,
                                                               glm::vec3 posDestinationInScreen,
                                                               bool bShowCoinText, float money,
                                                               OnComplete onComplete) {
    co_await engine::WaitForSeconds{0.05};
    _VeryfyFindAllImage();
    const int n = static_cast<int>(_allImages.size());
    if (n == 0) co_return;
    _ShowAllImages(true);
    // The values are used directly as list indices, so they have to lie between 0 and n - 1.
    std::vector<int> order = UtilShuffler::GetShuffledListInt(0, n, 5);
    if (_textCoin) {
        if (bShowCoinText) {
            _textCoin->setText("+ " + AfxGlobal::MoneyToString(money));
            _textCoin->gameObject().setActive(true);
            engine::Transform& label = _textCoin->transform();
            // Set in world space from the saved point, so the label doesn't depend on where the
            // last rise ended.
            label.setPosition(_origianlPositionOfTextCoin);
            engine::TweenManager::of(engine()).tweenPosition(
                label, _origianlPositionOfTextCoin + glm::vec3(0.0f, 300.0f, 0.0f), _durationText);
            _textCoin->setAlpha(1.0f);
            engine::tweenAlpha(*_textCoin, 0.0f, _durationText);
        } else {
            _textCoin->gameObject().setActive(false);
        }
    }
    float last = 0.0f;
    for (int index : order) {
        last = _MoveImageTo(index, applyDestination, posDestinationInScreen);
        // Spaces the launches: with 10 gems the last one starts about 0.18 s after the first.
        co_await engine::WaitForSeconds{0.02};
    }
    // Only the last launch matters, as all flights take equally long. With the 0.02 s already
    // spent, this ends just after that gem lands.
    co_await engine::WaitForSeconds{last};
    if (onComplete) onComplete();
}

} // namespace game
