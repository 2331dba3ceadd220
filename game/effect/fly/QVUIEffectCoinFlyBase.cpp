/*
 * Supplies what the coin shows have in common: how many coins to use, where the images come from,
 * the amount label, placement and the guard against overlapping shows. Images move between two
 * lists, _allImages for those in play and _imagesPool for those at rest, and are created from the
 * prefab only when the second has none left. A derived show enters through _CoroutineGuardedShow,
 * fills _allImages with _VeryfyImageCount and animates what it finds there. Cleanup sends the
 * images back to rest and restores the root.
 */
#include "game/effect/fly/QVUIEffectCoinFlyBase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

void QVUIEffectCoinFlyBase::awake() {
    if (_prefabImage && _imageRoot && _rootObjectPool && _textCoin) _allImages.clear();
}

void QVUIEffectCoinFlyBase::InitializeObjectPool() {
    // Discards whatever durations the last user of this pooled object had set.
    _durationMove = DefaultDurationMove;
    _durationText = DefaultDurationText;
}

void QVUIEffectCoinFlyBase::DestroySelf(float, float) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVUIEffectCoinFlyBase::SetPositionInWorld(const glm::vec3& posInWorld) {
    // The root stays hidden until the routine has moved it on the next frame, so the coins don't
    // flash at the old place.
    if (_imageRoot) _imageRoot->gameObject().setActive(false);
    startRoutine(_CoroutineSetPosition(posInWorld, true));
}

void QVUIEffectCoinFlyBase::SetPositionInUI(const glm::vec3& posInUI) {
    if (_imageRoot) _imageRoot->gameObject().setActive(false);
    startRoutine(_CoroutineSetPosition(posInUI, false));
}

int QVUIEffectCoinFlyBase::CoinCount(float money, int maxEffectImageCount) const {
    // Clamped before the cast, because converting a float outside the int range is undefined; NaN
    // and infinity count as 0.
    int n = std::isfinite(money) ? static_cast<int>(std::clamp(std::trunc(money), -1e9f, 1e9f)) : 0;
    n = std::max(n, _minImageCount);
    // Applied after the minimum, so the maximum wins if the two conflict.
    n = std::min(n, _maxImageCount);
    // The caller's cap comes last and may go below the minimum: money 3.9 gives 3, a minimum of 5
    // raises it to 5, and a cap of 4 makes it 4. Zero or a negative cap means no cap.
    if (maxEffectImageCount > 0 && maxEffectImageCount < n) n = maxEffectImageCount;
    return n;
}

void QVUIEffectCoinFlyBase::_Cleanup() {
    _StopAllTween();
    // Also frees the guard after a show that was stopped before its end.
    _bShowing = false;
    if (_textCoin) {
        // The label's rise and fade end with the show rather than running on in the pool.
        engine::TweenManager& tweens = engine::TweenManager::of(engine());
        tweens.killTweensOf(_textCoin->transform());
        tweens.killTweensOf(*_textCoin);
        _textCoin->gameObject().setActive(false);
    }
    // Images leave _allImages here, so their tweens have to be stopped before or during this step.
    _ClearAllImages();
    if (_initialPosition && _imageRoot) _imageRoot->setAnchoredPosition(_initialPosition->anchoredPosition());
}

void QVUIEffectCoinFlyBase::_ClearAllImages() {
    for (engine::Ref<engine::Image>& img : _allImages)
        if (img) _ReturnToObjectPool(*img);
    _allImages.clear();
}

void QVUIEffectCoinFlyBase::_StopAllTween() {
    for (engine::Ref<engine::Image>& img : _allImages)
        if (img) _KillTween(*img);
}

void QVUIEffectCoinFlyBase::_KillTween(engine::Image& img) {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(img.transform());
    // The transform and the image are separate tween targets, so movement and image tweens are
    // cleared one by one.
    tweens.killTweensOf(img);
}

void QVUIEffectCoinFlyBase::_ReturnToObjectPool(engine::Image& img) {
    // A tween left running would go on moving the image after it is handed out again.
    _KillTween(img);
    img.gameObject().setActive(false);
    if (_rootObjectPool) img.transform().setParent(&_rootObjectPool->transform(), false);
    // Added at the back and taken from the front, so the image that has rested longest is used
    // next.
    _imagesPool.emplace_back(&img);
}

// Returns an active image centred under the root, or null if the root is missing or no copy can be
// made.
engine::Image* QVUIEffectCoinFlyBase::_PopupFromObjectPool() {
    if (!_imageRoot) return nullptr;
    engine::Transform& root = _imageRoot->transform();
    while (!_imagesPool.empty()) {
        engine::Image* img = _imagesPool.front().get();
        _imagesPool.erase(_imagesPool.begin());
        // Images destroyed while at rest leave null entries, which are dropped here.
        if (!img) continue;
        img->gameObject().setActive(true);
        img->transform().setParent(&root, false);
        img->transform().setLocalPosition(glm::vec3(0.0f));
        // Lets a derived class undo what its own animation changed; a new copy has nothing to
        // undo.
        _ResetReusedImage(*img);
        return img;
    }
    if (!_prefabImage) return nullptr;
    engine::GameObject* copy = engine::Resources::of(engine()).instantiate(_prefabImage->gameObject(), &root);
    engine::Image* img = copy ? copy->getComponent<engine::Image>() : nullptr;
    if (!img) return nullptr;
    img->transform().setLocalPosition(glm::vec3(0.0f));
    // The copy may come from an inactive prefab, so it is switched on explicitly.
    copy->setActive(true);
    return img;
}

// Returns the current images to the pool first, so they can be reused at once. Failed pops are
// skipped: the list may be shorter than imgCount but holds no null when this returns.
void QVUIEffectCoinFlyBase::_VeryfyImageCount(int imgCount) {
    _ClearAllImages();
    for (int i = 0; i < imgCount; ++i)
        if (engine::Image* img = _PopupFromObjectPool()) _allImages.emplace_back(img);
}

void QVUIEffectCoinFlyBase::_ShowLabel(bool bShowCoinText, float money) {
    if (!_textCoin) return;
    if (!bShowCoinText) {
        _textCoin->gameObject().setActive(false);
        return;
    }
    // Stays empty for a text type other than the two below, and the label is then shown without
    // text.
    std::string text;
    if (_textType == _QVTextType::Dollar)
        text = AfxGlobal::PriceToString(money, false, true, true);
    else if (_textType == _QVTextType::Default)
        text = "+ " + AfxGlobal::MoneyToString(money);
    _textCoin->setText(text);
    _textCoin->gameObject().setActive(true);
    engine::Transform& label = _textCoin->transform();
    label.setLocalPosition(_textOffset);
    engine::TweenManager::of(engine()).tweenLocalPosition(label, _textOffset + glm::vec3(0.0f, 300.0f, 0.0f),
                                                          _durationText);
    // The previous fade may have ended at 0, so opacity is restored before fading again.
    _textCoin->setAlpha(1.0f);
    engine::tweenAlpha(*_textCoin, 0.0f, _durationText);
}

// Takes a factory rather than a started routine, so a show refused by the flag is never created.
engine::Routine QVUIEffectCoinFlyBase::_CoroutineGuardedShow(std::function<engine::Routine()> show) {
    if (_bShowing) co_return;
    _bShowing = true;
    co_await startRoutine(show());
    _bShowing = false;
    // Called after the flag is cleared and the whole show, its completion callback included, has
    // finished.
    DestroySelf(0.0f, 0.0f);
}

engine::Routine QVUIEffectCoinFlyBase::_CoroutineSetPosition(glm::vec3 pos, bool inWorld) {
    co_await engine::NextFrame{};
    // The root may have been destroyed during the frame's wait.
    if (!_imageRoot) co_return;
    _imageRoot->transform().setPosition(inWorld ? MyHelper::WorldToScreenPoint(pos) : pos);
    _imageRoot->gameObject().setActive(true);
}

} // namespace game
