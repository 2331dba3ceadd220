/*
 * Shows one denomination, forwards its presses and plays the rising icon effect. Each effect uses
 * an image copy that moves from the parked pool to the pending map while its tween runs, and back
 * when it arrives or Cleanup cuts it short. The pending map decides whether an arrival still
 * counts.
 */
#include "game/ui/checkout/QVPfUICheckoutCashItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

void QVPfUICheckoutCashItem::awake() {
    if (_cashType == QVCashType::None || !_textMoneyAmount || !_iconMoney) return;
    _button = engine::Ref<QVPfUISimpleButton>(getComponent<QVPfUISimpleButton>());
    if (!_button) return;
    _button->OnButtonClicked = [this](QVPfUISimpleButton*) {
        if (!OnCashItemButtonClicked) return;
        // The copy keeps the running handler alive if it replaces itself.
        const auto handler = OnCashItemButtonClicked;
        handler(this);
    };
}

void QVPfUICheckoutCashItem::start() {
    if (_iconMoney && Managers::HasInstance() && Managers::Instance()->Sprites())
        _iconMoney->sprite = Managers::Instance()->Sprites()->IconOfCashType(_cashType);
    if (_textMoneyAmount) _textMoneyAmount->setText(DescriptorElement::CashStringOf(_cashType));
}

void QVPfUICheckoutCashItem::onDestroy() {
    // The completion callbacks use this object, so flights still under way are stopped before it
    // goes.
    for (auto& [id, copy] : _pendingImages)
        if (copy) engine::TweenManager::of(engine()).killTweensOf(copy->transform());
}

void QVPfUICheckoutCashItem::ShowClickMoneyEffect() {
    if (!_iconMoney) return;
    engine::GameObject* copy = nullptr;
    // Takes the oldest parked copy and drops entries whose object no longer exists, until one is
    // usable or the pool is empty.
    while (!copy && !_pool.empty()) {
        copy = _pool.front().get();
        _pool.erase(_pool.begin());
    }
    engine::Transform& icon = _iconMoney->transform();
    if (!copy) copy = _MakeCopy();
    if (!copy) return;
    copy->transform().setParent(&icon, false);
    copy->transform().setLocalPosition(icon.localPosition());
    copy->setActive(true);
    const std::uint64_t id = copy->instanceId();
    _pendingImages[id] = engine::Ref<engine::GameObject>(copy);
    // The offset is the end position in the icon's own space, not a distance added to the start:
    // (0, 512, 0) ends 512 units above the icon.
    engine::TweenManager::of(engine())
        .tweenLocalPosition(copy->transform(), _clickEffectMoveOffset, _clickEffectMoveDuration)
        .onComplete([this, id] { _OnCopyArrived(id); }, this);
}

engine::GameObject* QVPfUICheckoutCashItem::_MakeCopy() {
    // A new image of the icon's look, not a copy of its object: the icon also holds the parked copies.
    engine::Transform& icon = _iconMoney->transform();
    engine::RectTransform* rect = engine::createUiObject(engine(), "IconCopy", &icon);
    if (auto* iconRect = _iconMoney->getComponent<engine::RectTransform>())
        rect->setSizeDelta(iconRect->size());
    auto* image = rect->gameObject().addComponent<engine::Image>();
    image->sprite = _iconMoney->sprite;
    image->color = _iconMoney->color;
    // The copy rises over the button and must not catch presses meant for it.
    image->raycastTarget = false;
    return &rect->gameObject();
}

void QVPfUICheckoutCashItem::_OnCopyArrived(std::uint64_t copyId) {
    const auto found = _pendingImages.find(copyId);
    if (found == _pendingImages.end()) return;
    // Taken before the erase, which destroys the map's own reference.
    engine::Ref<engine::GameObject> copy = found->second;
    _pendingImages.erase(found);
    if (copy) _ParkCopy(*copy);
}

void QVPfUICheckoutCashItem::_ParkCopy(engine::GameObject& copy) {
    copy.setActive(false);
    _pool.emplace_back(&copy);
}

void QVPfUICheckoutCashItem::Cleanup() {
    for (auto& [id, copy] : _pendingImages) {
        if (!copy) continue;
        engine::TweenManager::of(engine()).killTweensOf(copy->transform());
        // Parking leaves the map alone, so the loop stays valid; the entries are cleared together
        // afterwards.
        _ParkCopy(*copy);
    }
    _pendingImages.clear();
}

} // namespace game
