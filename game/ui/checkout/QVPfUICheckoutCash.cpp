/*
 * Lets the player build an amount from cash buttons and reports the running sum and the confirmed
 * sum to the opener. A press passes the tutorial check and the item limit, then a pooled cash item
 * is laid, the sum is recalculated, the tutorial step moves and the change is reported. Back and
 * reset take items away along the same path. The pile of laid items is the source of the amount,
 * and the tutorial compares that amount with the steps done so far. StartCheckout must supply both
 * world points before any cash can be laid.
 */
#include "game/ui/checkout/QVPfUICheckoutCash.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/checkout/QVPfCashItem.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <algorithm>

namespace game {

namespace {

// Both compared sums are rounded money, so this absorbs float noise while staying far below one
// cent.
constexpr float kTutorialTolerance = 1e-4f;

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

} // namespace

void QVPfUICheckoutCash::_MyAwake() {
    if (!_pivot || _cashItems.empty()) return;
    for (const auto& item : _cashItems) {
        // Each denomination may appear once, since the cache is keyed by it. An empty, None or
        // duplicate entry ends the setup here, before the back, reset and confirm buttons are
        // bound.
        if (!item || item->CashType() == QVCashType::None || _cashItemsCache.count(item->CashType())) return;
        item->OnCashItemButtonClicked = [this](QVPfUICheckoutCashItem* pressed) {
            _OnCashItemButtonClicked(pressed);
        };
        _cashItemsCache[item->CashType()] = item;
    }
    if (!_btnBack || !_btnReset || !_btnConfirm) return;
    _btnBack->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonBack(button); };
    _btnReset->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonReset(button); };
    _btnConfirm->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonConfirm(button); };
    // The layout has to settle before the position is read, because both slides are measured from
    // this resting place.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*_pivot);
    _originalPivotLocalPosition = _pivot->transform().localPosition();
}

void QVPfUICheckoutCash::_KillTween() {
    if (_pivot) engine::TweenManager::of(engine()).killTweensOf(_pivot->transform());
}

void QVPfUICheckoutCash::StartCheckout(engine::Transform* posFromInWorld, engine::Transform* posToInWorld,
                                       const glm::vec3& cashPositionHalfRange) {
    // Leftovers of an earlier round go first, so the new round starts with an empty pile and a
    // zero amount.
    _ReturnAllCashItems();
    _cashPointFromInWorld = engine::Ref<engine::Transform>();
    _cashPointToInWorld = engine::Ref<engine::Transform>();
    _cashPointHalfRange = glm::vec2(0.0f);
    _KillTween();
    if (AudioManager* audio = _Audio()) audio->PlaySfxStartCashCheckout();
    _cashPointFromInWorld = engine::Ref<engine::Transform>(posFromInWorld);
    _cashPointToInWorld = engine::Ref<engine::Transform>(posToInWorld);
    // The y half range is spread along world z when cash lands, not along the height.
    _cashPointHalfRange = glm::vec2(cashPositionHalfRange.x, cashPositionHalfRange.y);
    if (_pivot) _SlideIn(_pivot->transform(), _originalPivotLocalPosition, _durationShowUp);
}

void QVPfUICheckoutCash::StopCheckout() {
    _KillTween();
    _ReturnAllCashItems();
    // The slide returns the screen to the pool when it ends. Without a pivot there is no slide to
    // wait for, so the screen is returned at once.
    if (_pivot)
        _SlideOut(_pivot->transform(), _originalPivotLocalPosition, _durationShowUp);
    else
        DestroySelf(0.0f, 0.0f);
}

void QVPfUICheckoutCash::Cleanup() {
    // The base call drops both handlers and, through the virtual StopCheckoutTutorial, also gives
    // the tutorial hand back.
    QVPfUICheckoutMethodBase::Cleanup();
    _ReturnAllCashItems();
    _cashPointFromInWorld = engine::Ref<engine::Transform>();
    _cashPointToInWorld = engine::Ref<engine::Transform>();
    _cashPointHalfRange = glm::vec2(0.0f);
    _KillTween();
}

QVPfUICheckoutCashItem* QVPfUICheckoutCash::_FindCardButtonOf(QVCashType type) const {
    const auto found = _cashItemsCache.find(type);
    return found == _cashItemsCache.end() ? nullptr : found->second.get();
}

std::vector<QVPfCashItem*> QVPfUICheckoutCash::CurrentCashItems() const {
    std::vector<QVPfCashItem*> items;
    // Entries whose object is gone are skipped, so the result can be shorter than the pile that
    // the item limit counts.
    for (const auto& item : _currentCashItems)
        if (item) items.push_back(item.get());
    return items;
}

void QVPfUICheckoutCash::_OnCashItemButtonClicked(QVPfUICheckoutCashItem* item) {
    if (!item) return;
    const QVCashType type = item->CashType();
    // During the tutorial just the denomination of the current step passes, and none once every
    // step is done. With an empty order (exact cash) any press passes, and the off-track check
    // then ends the tutorial.
    if (IsCheckoutTutorialStarted() && !_tutorialCheckoutCashOrder.empty()) {
        const auto step = static_cast<std::size_t>(_currentTutorialCheckoutCashOrder);
        if (step >= _tutorialCheckoutCashOrder.size() || _tutorialCheckoutCashOrder[step] != type) return;
    }
    if (AudioManager* audio = _Audio()) {
        if (DescriptorElement::IsCashTypeCent(type))
            audio->PlaySfxCashCentButtonClick();
        else
            audio->PlaySfxCashBillButtonClick();
    }
    // The sound has already played here, so a press on a full pile is heard but lays nothing.
    if (_currentCashItems.size() >= kMaxCashItemCount) return;
    if (!_cashPointFromInWorld || !_cashPointToInWorld) return;
    item->ShowClickMoneyEffect();
    _LayCashItem(type);
}

void QVPfUICheckoutCash::_LayCashItem(QVCashType type) {
    ObjectPoolManager* pool = Pool();
    QVPfCashItem* cash =
        pool ? pool->PopupObject<QVPfCashItem>(QVObjectPoolItemType::QVPfCashItem, _cashPointToInWorld.get())
             : nullptr;
    // With no pooled object nothing is added, so the amount, the tutorial step and the opener stay
    // untouched.
    if (!cash) return;
    cash->SetCashType(type);
    cash->transform().setPosition(_cashPointFromInWorld->position());
    RandomGenerator& random = RandomGenerator::Instance();
    const float r1 = std::clamp(random.value(), 0.0f, 1.0f);
    const float r2 = std::clamp(random.value(), 0.0f, 1.0f);
    // Maps each random value from 0..1 to -1..1 and scales it by the half range: 0.25 with a half
    // range of 0.2 gives -0.5 * 0.2 = -0.1. The height stays that of the target point.
    const glm::vec3 landing =
        _cashPointToInWorld->position() + glm::vec3(_cashPointHalfRange.x * (2.0f * r1 - 1.0f), 0.0f,
                                                    _cashPointHalfRange.y * (2.0f * r2 - 1.0f));
    cash->DoMoveCash(landing, kDurationMoveCashObject);
    _currentCashItems.emplace_back(cash);
    _RecalculateAmount();
    if (IsCheckoutTutorialStarted()) {
        // The step moves before the comparison, so the expected sum includes the item just laid.
        // With an order of 5 and 1, laying the 5 moves to step 1, and 5 is compared with 5.
        _MoveTutorialStep(_currentTutorialCheckoutCashOrder + 1);
        _StopTutorialWhenOffTrack();
    }
    // Reported last, when pile, amount and tutorial already agree, since the handler may call back
    // into this screen.
    _Report(OnCheckoutChanged, _currentCashAmount);
}

void QVPfUICheckoutCash::_OnButtonBack(QVPfUISimpleButton*) {
    if (_currentCashItems.empty()) return;
    engine::Ref<QVPfCashItem> last = _currentCashItems.back();
    _currentCashItems.pop_back();
    if (last) last->DestroySelf(0.0f, 0.0f);
    _RecalculateAmount();
    if (IsCheckoutTutorialStarted()) {
        // The step is cast to an unsigned index elsewhere, so it must not drop below zero; at step
        // 0 the hand is just pointed again.
        if (_currentTutorialCheckoutCashOrder > 0)
            _MoveTutorialStep(_currentTutorialCheckoutCashOrder - 1);
        else
            _UpdateUITutorialHandClick();
        _StopTutorialWhenOffTrack();
    }
    _Report(OnCheckoutChanged, _currentCashAmount);
}

void QVPfUICheckoutCash::_OnButtonReset(QVPfUISimpleButton*) {
    _ReturnAllCashItems();
    // An empty pile matches step 0, so no off-track check is needed.
    if (IsCheckoutTutorialStarted()) _MoveTutorialStep(0);
    _Report(OnCheckoutChanged, 0.0f);
}

void QVPfUICheckoutCash::_OnButtonConfirm(QVPfUISimpleButton*) {
    _Report(OnCheckoutComplete, _currentCashAmount);
}

void QVPfUICheckoutCash::_ReturnAllCashItems() {
    // The swap empties the member first, so a call back into this screen during DestroySelf finds
    // no items to return twice.
    std::vector<engine::Ref<QVPfCashItem>> items;
    items.swap(_currentCashItems);
    for (auto& item : items)
        if (item) item->DestroySelf(0.0f, 0.0f);
    _currentCashAmount = 0.0f;
}

void QVPfUICheckoutCash::_RecalculateAmount() {
    // Summing the whole pile again, instead of adding and subtracting, keeps rounding errors from
    // building up over many presses.
    float sum = 0.0f;
    for (const auto& item : _currentCashItems)
        if (item) sum += DescriptorElement::CashAmountOf(item->CashType());
    _currentCashAmount = AfxGlobal::RoundMoney(sum);
}

std::vector<DescriptorElement::QVCashType>
QVPfUICheckoutCash::_CalculateTutorialCheckoutOrder(float totalPrice, float submittedCash) {
    if (totalPrice > submittedCash) return {};
    // The cast truncates, so the small addition rescues differences just under a cent: 6.6299996
    // becomes 663 cents, not 662.
    int cents = static_cast<int>((submittedCash - totalPrice + 0.0001f) * 100.0f);
    std::vector<QVCashType> order;
    for (QVCashType type : DescriptorElement::GetAllCashTypes()) {
        const int value = DescriptorElement::CashAmountOfInCent(type);
        // A value of zero or less would never reduce the remainder, and the loop below would not
        // end.
        if (value <= 0) continue;
        // Takes each denomination as often as it fits, which relies on larger values being listed
        // first. With values 500, 100, 50, 10 and 1, 663 cents gives 500, 100, 50, 10, 1, 1, 1.
        while (cents >= value) {
            order.push_back(type);
            cents -= value;
        }
    }
    return order;
}

float QVPfUICheckoutCash::_CalculateCurrentChangeForTutorial() const {
    // Clamped at both ends, so a step outside the order can neither wrap around nor read past it.
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(_currentTutorialCheckoutCashOrder, 0)),
                 _tutorialCheckoutCashOrder.size());
    float sum = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
        sum += DescriptorElement::CashAmountOf(_tutorialCheckoutCashOrder[i]);
    return AfxGlobal::RoundMoney(sum);
}

void QVPfUICheckoutCash::_StopTutorialWhenOffTrack() {
    if (!AfxGlobal::IsTwoFloatSame(_CalculateCurrentChangeForTutorial(), _currentCashAmount,
                                   kTutorialTolerance))
        StopCheckoutTutorial();
}

bool QVPfUICheckoutCash::IsCheckoutTutorialStarted() const {
    // The hand is part of the condition: when none could be taken from the pool, the flag alone
    // neither restricts presses nor moves steps.
    return _tutorialCheckoutStarted && _handClick;
}

void QVPfUICheckoutCash::StartCheckoutTutorial() {
    if (IsCheckoutTutorialStarted()) return;
    _tutorialCheckoutCashOrder = _CalculateTutorialCheckoutOrder(_totalPrice, _submittedCash);
    // Exact cash has no order but still starts, pointing at confirm.
    if (_tutorialCheckoutCashOrder.empty() && _submittedCash < _totalPrice) return;
    _currentTutorialCheckoutCashOrder = 0;
    _tutorialCheckoutStarted = true;
    ObjectPoolManager* pool = Pool();
    if (_handClick || !_pivot || !pool) return;
    _handClick = engine::Ref<QVPfUIHandClick>(
        pool->PopupObject<QVPfUIHandClick>(QVObjectPoolItemType::QVPfUIHandClick, &_pivot->transform()));
    if (!_handClick) return;
    _handClick->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _UpdateUITutorialHandClick();
}

void QVPfUICheckoutCash::StopCheckoutTutorial() {
    _tutorialCheckoutStarted = false;
    if (!_handClick) return;
    QVPfUIHandClick* hand = _handClick.get();
    // The reference is cleared before the hand is destroyed, so a nested stop finds nothing left
    // to release.
    _handClick = engine::Ref<QVPfUIHandClick>();
    hand->DestroySelf();
}

void QVPfUICheckoutCash::_MoveTutorialStep(int step) {
    _currentTutorialCheckoutCashOrder = step;
    _UpdateUITutorialHandClick();
}

void QVPfUICheckoutCash::_UpdateUITutorialHandClick() {
    if (!IsCheckoutTutorialStarted()) return;
    const auto step = static_cast<std::size_t>(_currentTutorialCheckoutCashOrder);
    // A step past the last one, or an empty order, falls through to the confirm button. A
    // denomination without a button leaves the hand where it is.
    if (!_tutorialCheckoutCashOrder.empty() && step < _tutorialCheckoutCashOrder.size()) {
        if (QVPfUICheckoutCashItem* button = _FindCardButtonOf(_tutorialCheckoutCashOrder[step]))
            _handClick->StartHandClick(&button->transform());
    } else if (_btnConfirm) {
        _handClick->StartHandClick(_btnConfirm->GetCenterPoint());
    }
}

} // namespace game
