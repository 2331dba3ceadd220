/*
 * Shows a tip amount as the fill level of a jar and plays the arrival of each new tip. Setting or
 * adding a tip updates the level through the jar's own material. Adding one may also send a pooled
 * bill flying, and its arrival gives the bill back, plays a sound for the player's own tips and
 * pulses the jar. The pulse always starts from the scale stored at awake.
 */
#include "game/map/interactable/TipBox/QVPfTipBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/TipBox/QVPfEffectMoneyForTipBox.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseLegDuration = 0.2f;
constexpr const char* kFillProperty = "_FillAmount";

} // namespace

void QVPfTipBox::describe(engine::FieldList<QVPfTipBox>& fields) {
    using T = QVPfTipBox;
    fields.inherit<QVPfInteractableObjectBase>()
        .field("_rendererMoney", &T::_rendererMoney)
        .field("_rootScale", &T::_rootScale)
        .field("_moneyMoveArrive", &T::_moneyMoveArrive)
        .field("_patternMonveMove", &T::_patternMonveMove)
        .field("_connectedCounter", &T::_connectedCounter)
        .field("_maxTip", &T::_maxTip)
        .field("_fillAmountMin", &T::_fillAmountMin)
        .field("_fillAmountMax", &T::_fillAmountMax);
}

float QVPfTipBox::FillAmountOf(float tip) {
    // Maps 0 to 30 onto -0.17 to 0. A tip of 15 gives 0.5 * 0.17 - 0.17 = -0.085, and amounts
    // outside the range are clamped to its ends.
    return std::clamp(tip / kFullTip, 0.0f, 1.0f) * kFillRange - kFillRange;
}

// Every jar draws its own copy of the money material, so the fill levels of several jars stay apart.
void QVPfTipBox::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    _pivot = &transform();
    if (!_rendererMoney) return;
    _matOriginalMoneyMaterial = _rendererMoney->sharedMaterial();
    _matCopiedMoneyMaterial = _matOriginalMoneyMaterial
                                  ? std::make_shared<engine::Material>(*_matOriginalMoneyMaterial)
                                  : std::make_shared<engine::Material>();
    _rendererMoney->setSharedMaterial(_matCopiedMoneyMaterial);
    if (!_rootScale) return;
    // Taken before any pulse has run, since _KillPulse and ShowScaleEffect both treat it as the
    // resting size.
    _originalScale = _rootScale->localScale();
    if (_moneyMoveArrive) _UpdateFillAmount();
}

void QVPfTipBox::_MyOnDestroy() {
    QVPfInteractableObjectBase::_MyOnDestroy();
    // The original is put back only while the renderer still shows this jar's copy, so a material
    // set by other code is left alone.
    if (_rendererMoney && _rendererMoney->sharedMaterial() == _matCopiedMoneyMaterial)
        _rendererMoney->setSharedMaterial(_matOriginalMoneyMaterial);
    _matCopiedMoneyMaterial.reset();
}

void QVPfTipBox::_UpdateFillAmount() {
    if (_matCopiedMoneyMaterial) _matCopiedMoneyMaterial->setFloat(kFillProperty, FillAmountOf(_currentTip));
}

void QVPfTipBox::SetCurrentTip(float tip) {
    _currentTip = tip;
    _UpdateFillAmount();
}

// The amount and level change at once and do not wait for the bill. Without a source, an arrival
// point or a pool, the tip still counts but no bill flies and no pulse follows.
void QVPfTipBox::AddTip(float tip, engine::Transform* moneyFrom, bool byPlayer) {
    _currentTip += tip;
    _UpdateFillAmount();
    if (!moneyFrom || !_moneyMoveArrive || !Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* money = pool ? pool->PopupObject<QVPfEffectMoneyForTipBox>(
                             QVObjectPoolItemType::QVPfEffectMoneyForTipBox, &transform())
                       : nullptr;
    if (!money) return;
    // The bill is taken out under the jar, so it has to be moved to the source before the flight
    // reads its start pose.
    money->transform().setPositionAndRotation(moneyFrom->position(), moneyFrom->rotation());
    // Listed before the flight starts, because _OnMoneyArrived gives back only bills it finds in
    // this list.
    _moneyInEffect.emplace_back(money);
    engine::Ref<QVPfEffectMoneyForTipBox> ref = money;
    money->DOMoveTo(_moneyMoveArrive.get(), &_patternMonveMove, kMoneyFlightDuration,
                    bound([this, ref, byPlayer] { _OnMoneyArrived(ref.get(), byPlayer); }));
}

void QVPfTipBox::_OnMoneyArrived(QVPfEffectMoneyForTipBox* money, bool byPlayer) {
    auto it = std::ranges::find_if(_moneyInEffect, [money](const auto& m) { return m.get() == money; });
    if (money && it != _moneyInEffect.end()) {
        _moneyInEffect.erase(it);
        money->DestroySelf(0.0f, 0.0f);
    }
    if (byPlayer && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxCashCentButtonClick();
    // The pulse runs even when the bill was not found in the list.
    ShowScaleEffect();
}

void QVPfTipBox::_KillPulse() {
    if (!_rootScale) return;
    Tweens().killTweensOf(*_rootScale);
    // Stopping a tween midway would leave the jar enlarged, so the scale is set back by hand.
    _rootScale->setLocalScale(_originalScale);
}

// Out to 1.1 times and back, restarting from the original scale each time.
void QVPfTipBox::ShowScaleEffect() {
    if (!_rootScale) return;
    _KillPulse();
    Tweens()
        .tweenLocalScale(*_rootScale, _originalScale * kPulseScale, kPulseLegDuration)
        .setEase(engine::Ease::InOutSine)
        .setLoops(2, engine::LoopType::Yoyo);
}

void QVPfTipBox::_KillTween() {
    QVPfInteractableObjectBase::_KillTween();
    _KillPulse();
}

void QVPfTipBox::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    _currentTip = 0.0f;
    // With the tip at zero, this brings the fill down to -0.17, the empty level.
    _UpdateFillAmount();
    _connectedCounter = QVType::None;
}

} // namespace game
