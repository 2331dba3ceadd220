/*
 * Fills the unlock popup and plays it as one coroutine: the window scales in, the routine polls
 * for the claim, then the window is hidden and a copy of the icon flies to the given position,
 * followed by sound, haptics and a particle burst. The button handler and the routine communicate
 * only through _claimButtonClicked. The flying copy is kept in _iconFrame so that _KillTweener can
 * remove it even while the routine is waiting.
 */
#include "game/ui/menu/MainScene/QVPfUIUnlockSpecialItem.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "game/config/Define.h"
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/SpriteManager.h"
#include "game/ui/menu/MenuSupport.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

namespace {

constexpr float kWindowScaleSeconds = 0.5f;
// A claim is noticed at the next poll, so about 0.1 s after the click at the latest.
constexpr float kClaimPollSeconds = 0.1f;
constexpr float kIconAppearSeconds = 0.25f;
constexpr float kIconFlySeconds = 0.75f;
constexpr float kIconEndScale = 0.25f;

} // namespace

void QVPfUIUnlockSpecialItem::awake() {
    if (!_windowFrame || !_imageBackground) return;
    // _specialItemIconFrame is left out of this check because the routine copes without it by
    // skipping the flight.
    if (!_textSpecialItemName || !_textSpecialItemDescription || !_iconSpecialItem || !_iconShiningEffect ||
        !_textSpecialItemCount || !_btnClaim)
        return;
    _btnClaim->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonClaim(b); };
}

// Both timings are ignored and the object is destroyed rather than parked for reuse.
void QVPfUIUnlockSpecialItem::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    engine().destroy(&gameObject());
}

void QVPfUIUnlockSpecialItem::SetSpecialItemType(DescriptorElement::QVSpecialItemType type) {
    // None leaves the previous type, texts and icon as they were.
    if (type == DescriptorElement::QVSpecialItemType::None) return;
    _specialItemType = type;
    if (_textSpecialItemName) _textSpecialItemName->setText(DescriptorElement::NameOfSpecialItem(type));
    if (_textSpecialItemDescription)
        _textSpecialItemDescription->setText(DescriptorElement::DescriptionOfSpecialItem(type));
    Managers* holder = Managers::Instance();
    // Without the holder or its sprite manager this is null, and the null is still assigned below,
    // which clears the earlier icon.
    auto sprite = holder && holder->Sprites() ? holder->Sprites()->IconOfSpecialItem(type, true) : nullptr;
    if (_iconSpecialItem) _iconSpecialItem->sprite = sprite;
    if (_iconShiningEffect) _iconShiningEffect->SetSourceImageSprite(sprite);
    if (_textSpecialItemCount)
        _textSpecialItemCount->setText(
            engine::formatText(engine::DecimalMode::Point, "x{0}", {Define::SpecialItemCountAtUnlock}));
}

void QVPfUIUnlockSpecialItem::_OnButtonClaim(QVPfUISimpleButton* button) {
    if (button) button->SetEnabled(false);
    _claimButtonClicked = true;
}

void QVPfUIUnlockSpecialItem::_KillTweener() {
    if (_windowFrame) KillTweensOfObject(_windowFrame->transform());
    // Clearing the reference afterwards lets this run repeatedly: a second call finds no copy to
    // destroy.
    if (engine::GameObject* copy = _iconFrame.get()) engine().destroyImmediate(copy);
    _iconFrame = engine::Ref<engine::GameObject>();
}

engine::Routine QVPfUIUnlockSpecialItem::CoroutineShowUI(glm::vec3 posPlayButtonInUI) {
    auto& tweens = engine::TweenManager::of(engine());
    _KillTweener();
    if (_windowFrame) {
        _windowFrame->transform().setLocalScale(glm::vec3(0.0f));
        tweens.tweenLocalScale(_windowFrame->transform(), glm::vec3(1.0f), kWindowScaleSeconds)
            .setEase(engine::Ease::OutBack);
    }
    // The flag is tested before the first wait, so a claim already made passes straight through.
    // The kill that follows also stops the scale-in if the claim came within its 0.5 s.
    while (!_claimButtonClicked)
        co_await engine::WaitForSeconds{kClaimPollSeconds};
    _KillTweener();
    // Only the image is disabled, not its game object: the icon copy is created under this
    // transform and would not show beneath an inactive parent.
    if (_imageBackground) _imageBackground->setEnabled(false);
    if (_windowFrame) _windowFrame->gameObject().setActive(false);
    engine::GameObject* copy = _specialItemIconFrame && _imageBackground
                                   ? engine::Resources::of(engine()).instantiate(
                                         *_specialItemIconFrame, &_imageBackground->transform())
                                   : nullptr;
    if (copy) {
        _iconFrame = engine::Ref<engine::GameObject>(copy);
        copy->setActive(true);
        co_await engine::WaitForSeconds{kIconAppearSeconds};
        // The reference is read again after each wait because _KillTweener may have destroyed the
        // copy in the meantime.
        if (engine::GameObject* flying = _iconFrame.get()) {
            tweens.tweenPosition(flying->transform(), posPlayButtonInUI, kIconFlySeconds)
                .setEase(engine::Ease::InBack);
            tweens.tweenLocalScale(flying->transform(), glm::vec3(kIconEndScale), kIconFlySeconds);
        }
        // The wait matches the flight time, so the burst comes 0.25 + 0.75 = 1 s after the copy
        // appears; without a copy it follows the claim directly.
        co_await engine::WaitForSeconds{kIconFlySeconds};
        if (engine::GameObject* flying = _iconFrame.get()) {
            KillTweensOfObject(flying->transform());
            engine().destroy(flying);
        }
        _iconFrame = engine::Ref<engine::GameObject>();
    }
    menu::PlayUpgraded();
    menu::HapticLight();
    ObjectPoolManager* pool = menu::Pool();
    if (auto* burst = pool ? pool->PopupObject<QVPfUIEffectUIParticleAutoDestroy>(
                                 QVObjectPoolItemType::QVPfUIEffectUpgraded, nullptr)
                           : nullptr) {
        burst->SetPositionInUI(posPlayButtonInUI);
        burst->StartEffect();
    }
}

} // namespace game
