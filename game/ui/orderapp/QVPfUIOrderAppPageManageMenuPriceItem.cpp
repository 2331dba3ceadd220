/*
 * Keeps one working price in step with a slider, two step buttons and the texts derived from it.
 * SetItemType loads the stored price, _UpdateUI works out the cost and the price range, and each
 * slider change then recalculates profit, energy and the state of the confirm button. The step
 * buttons act by moving the slider, so both ways of editing end in _OnSliderValueChanged.
 * Confirming only calls the owner's callback, which does the storing. Two tutorial hints follow
 * the current task: first dragging the slider, then tapping confirm.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItem.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/tutorial/QVPfUITutorialDrag.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

std::string Price(float value) {
    return AfxGlobal::PriceToString(value, false, true, true);
}

} // namespace

// The three buttons, _posCenter and the two drag anchors are not required here; the code that uses
// them tests for them.
bool QVPfUIOrderAppPageManageMenuPriceItem::_HasRequiredParts() const {
    return _pivot && _iconMenu && _textMenuName && _textCurrentPrice && _textCost && _textMarketPrice &&
           _textProfit && _textMinPrice && _textMaxPrice && _textEnergyPrice && _sliderPrice;
}

void QVPfUIOrderAppPageManageMenuPriceItem::awake() {
    if (!_HasRequiredParts()) return;
    // Attached before the button check, so the slider works even on a card without buttons.
    _sliderPrice->onValueChanged.addListener(*this, [this](float v) { _OnSliderValueChanged(v); });
    // The buttons are wired together or not at all.
    if (!_btnConfirm || !_btnMinus || !_btnPlus) return;
    _btnConfirm->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) { _OnButtonConfirm(); }));
    _btnMinus->OnButtonClicked = boundArgs<QVPfUISimpleContinuousButton*>(
        QVPfUISimpleContinuousButton::Callback([this](QVPfUISimpleContinuousButton*) { _OnButtonMinus(); }));
    _btnPlus->OnButtonClicked = boundArgs<QVPfUISimpleContinuousButton*>(
        QVPfUISimpleContinuousButton::Callback([this](QVPfUISimpleContinuousButton*) { _OnButtonPlus(); }));
}

void QVPfUIOrderAppPageManageMenuPriceItem::SetItemType(QVMenuType menu) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    // A newly loaded recipe has to show its own drag hint before the tap hint may appear.
    _dragTutorialInvoked = false;
    _recipeType = menu;
    _currentEnergyPrice = city->MenuPrice().GetPreviousMaxPaidEnergy(menu);
    // Equal prices make the confirm button start disabled.
    _currentPrice = _previousPrice = city->MenuPrice().GetPriceOf(menu);
    _UpdateUI();
    _TryToShowTutorialDragSlider();
}

void QVPfUIOrderAppPageManageMenuPriceItem::RefreshUI() {
    if (ArchiveCityDataWrapper* city = services::CityData())
        _currentEnergyPrice = city->MenuPrice().GetPreviousMaxPaidEnergy(_recipeType);
    _UpdateUI();
}

// Makes the working price the new baseline, so it should be called once that price has been
// stored.
void QVPfUIOrderAppPageManageMenuPriceItem::ResetForConfirmButton() {
    _previousPrice = _currentPrice;
    _UpdateUIConfirmButton();
}

void QVPfUIOrderAppPageManageMenuPriceItem::ShowItem(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

glm::vec3 QVPfUIOrderAppPageManageMenuPriceItem::GetCenterPosition() const {
    return _posCenter ? _posCenter->position() : transform().position();
}

float QVPfUIOrderAppPageManageMenuPriceItem::_SliderPositionOf(float price) const {
    // An empty or reversed range would lead to a division by zero or a meaningless position. The
    // negated test also catches NaN.
    if (!(_minPrice < _maxPrice)) return 0.0f;
    // Example: with a range of 2.00 to 6.00, a price of 3.00 gives 1 - 3 / 4 = 0.25. Prices
    // outside the range land on the nearer end.
    return std::clamp(1.0f - (_maxPrice - price) / (_maxPrice - _minPrice), 0.0f, 1.0f);
}

void QVPfUIOrderAppPageManageMenuPriceItem::_UpdateUI() {
    QVStaticData* tables = orderapp::Tables();
    if (_recipeType == QVMenuType::None || !tables || !tables->MenuInfo || !tables->MenuPriceOption ||
        !services::CityData() || !_HasRequiredParts())
        return;
    const auto* row = tables->MenuInfo->MenuInfoOf(_recipeType);
    // A recipe without a table row leaves the card's earlier texts and values in place.
    if (!row) return;
    // The order matters: market, minimum and maximum price are derived from the cost, and the
    // slider position further down needs the finished range.
    _totalCost = tables->MenuInfo->AllIngredientPriceFor(_recipeType);
    _marketPrice = tables->MenuPriceOption->MarketPriceOf(_recipeType, _totalCost);
    _minPrice = tables->MenuPriceOption->MinPriceOf(_recipeType, _totalCost);
    _maxPrice = tables->MenuPriceOption->MaxPriceOf(_recipeType, _totalCost);
    if (QVLocaleHandler::HasInstance())
        _textMenuName->setText(QVLocaleHandler::Instance().NameOf(_recipeType));
    _iconMenu->sprite = orderapp::SpriteNamed(row->MenuIconMain());
    _textCost->setText(Price(_totalCost));
    _textMarketPrice->setText(Price(_marketPrice));
    _textMinPrice->setText(Price(_minPrice));
    _textMaxPrice->setText(Price(_maxPrice));
    // Placing the slider must not choose a price: the stored one may lie off the slider's cent grid.
    _sliderPrice->setValueWithoutNotify(_SliderPositionOf(_currentPrice));
    _UpdateUIByCurrentPrice();
    _UpdateUIConfirmButton();
}

void QVPfUIOrderAppPageManageMenuPriceItem::_UpdateUIByCurrentPrice() {
    ArchiveCityDataWrapper* city = services::CityData();
    QVStaticData* tables = orderapp::Tables();
    if (!city || !_HasRequiredParts()) return;
    // Read from the city data on each call, so energy recorded by a confirmation counts at the
    // next redraw.
    const int paid = city->MenuPrice().GetPreviousMaxPaidEnergy(_recipeType);
    _textCurrentPrice->setText(Price(_currentPrice));
    _textProfit->setText(Price(AfxGlobal::RoundMoney(_currentPrice - _totalCost)));
    // The table is asked about the part of the price above market, which is negative for a price
    // below it. Without the table no energy is charged.
    const int energy =
        tables && tables->EnergyPriceInfo
            ? tables->EnergyPriceInfo->EnergyForMoney(_recipeType, _currentPrice - _marketPrice)
            : 0;
    // Only the difference to the energy already paid is due: if 5 is needed and 3 was paid, 2
    // remain. If 2 is needed and 3 was paid, the result is 0 and not a refund.
    _currentEnergyPrice = std::max(0, energy - paid);
    _textEnergyPrice->setText(std::to_string(_currentEnergyPrice));
}

void QVPfUIOrderAppPageManageMenuPriceItem::_UpdateUIConfirmButton() {
    // Compares with the baseline, so moving the price away and back again disables the button. A
    // change from 3.00 to 3.01 is far above the epsilon and enables it.
    if (_btnConfirm) _btnConfirm->SetEnabled(std::fabs(_previousPrice - _currentPrice) >= PriceEpsilon);
}

void QVPfUIOrderAppPageManageMenuPriceItem::_OnSliderValueChanged(float v) {
    // The reverse of _SliderPositionOf, rounded to money: 0.25 in a range of 2.00 to 6.00 gives
    // 2.00 + 0.25 * 4.00 = 3.00.
    _currentPrice = AfxGlobal::RoundMoney(_minPrice + std::clamp(v, 0.0f, 1.0f) * (_maxPrice - _minPrice));
    _UpdateUIByCurrentPrice();
    _UpdateUIConfirmButton();
    // The tap hint is tried only here, so it needs a price change made through the slider or the
    // step buttons.
    _TryToShowTutorialTapConfirm();
}

void QVPfUIOrderAppPageManageMenuPriceItem::_StepPrice(float delta) {
    if (!_sliderPrice) return;
    // The change callback sets the price; at either end the clamped position does not move.
    _sliderPrice->setValue(_SliderPositionOf(AfxGlobal::RoundMoney(_currentPrice + delta)));
    _UpdateUIConfirmButton();
}

void QVPfUIOrderAppPageManageMenuPriceItem::_OnButtonConfirm() {
    _RemoveHints();
    if (OnButtonConfirmMenuPrice) {
        // The copy keeps the callable alive if the handler replaces or clears the member while it
        // runs.
        const auto confirm = OnButtonConfirmMenuPrice;
        confirm(this);
    }
    // Runs after the callback in each case, even if the owner refused the price for lack of
    // energy.
    orderapp::ShowInterstitial();
}

// The drag hint passes false and serves both price tasks; the tap hint passes true and serves only
// the in-app one. The task must also target the recipe shown on this card.
bool QVPfUIOrderAppPageManageMenuPriceItem::_IsPriceTaskFor(bool inAppOnly) const {
    if (!Managers::HasInstance()) return false;
    const QVStaticTaskInfoData* task = orderapp::CurrentWorkingTask();
    if (!task || task->TargetRecipeType != _recipeType) return false;
    using QVTask = QVTaskType::QVTask;
    return task->TaskType == QVTask::Task_SetPriceOfMenuInApp ||
           (!inAppOnly && task->TaskType == QVTask::Task_SetPriceOfMenuInStore);
}

void QVPfUIOrderAppPageManageMenuPriceItem::_TryToShowTutorialDragSlider() {
    // A hint left from the previous recipe is removed before the task is checked, since the card
    // may have been given another recipe.
    if (_tutorialDrag) _tutorialDrag->DestroySelf(0.0f, 0.0f);
    _tutorialDrag = engine::Ref<QVTutorialBase>();
    ObjectPoolManager* pool = orderapp::Pool();
    if (!_tutorialDragFrom || !_tutorialDragTo || !pool || !_IsPriceTaskFor(false)) return;
    // Set before the hint is created, so the tap hint can still follow if the pool returns
    // nothing.
    _dragTutorialInvoked = true;
    auto* drag = pool->CreateObject<QVPfUITutorialDrag>(QVObjectPoolItemType::QVPfUITutorialDrag, nullptr);
    if (!drag) return;
    drag->SetIsTargetInWorld(false);
    drag->SetDestroyOnMouseTouch(true);
    // Emptying the reference on exit matters beyond tidiness: the tap hint is held back as long as
    // _tutorialDrag is set.
    drag->OnExit =
        boundArgs<>(std::function<void()>([this] { _tutorialDrag = engine::Ref<QVTutorialBase>(); }));
    drag->SetDragTarget(_tutorialDragFrom.get(), _tutorialDragTo.get());
    drag->StartTutorial(0.0f);
    _tutorialDrag = engine::Ref<QVTutorialBase>(drag);
    services::Archive()->Tutorial().AddTutorialShowCountForTutorialID(
        static_cast<int>(QVTutorialID::TutorialID::SetPriceDragSlider), 1, true);
}

void QVPfUIOrderAppPageManageMenuPriceItem::_TryToShowTutorialTapConfirm() {
    ObjectPoolManager* pool = orderapp::Pool();
    // Needs a drag hint that was started and has ended, and no tap hint on screen. The second part
    // keeps repeated slider changes from stacking hints.
    if (!_dragTutorialInvoked || _tutorialDrag || _tutorialTap || !pool || !_IsPriceTaskFor(true)) return;
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    auto* tap = dynamic_cast<IQVPfUITutorialTap*>(item);
    auto* base = dynamic_cast<QVTutorialBase*>(item);
    // The tap is set up through its interface, but OnExit belongs to the tutorial base, so the
    // object must provide both. One that does not is destroyed at once instead of being left
    // without an owner.
    if (!tap || !base) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    tap->SetIsTargetInWorld(false);
    // Unlike the drag hint, this one stays when the screen is touched; confirming or disabling the
    // card removes it.
    tap->SetDestroyOnMouseTouch(false);
    tap->SetTapTarget(_btnConfirm ? _btnConfirm->GetCenterPoint() : &transform());
    base->OnExit =
        boundArgs<>(std::function<void()>([this] { _tutorialTap = engine::Ref<QVTutorialBase>(); }));
    tap->StartTutorial(0.0f);
    _tutorialTap = engine::Ref<QVTutorialBase>(base);
    services::Archive()->Tutorial().AddTutorialShowCountForTutorialID(
        static_cast<int>(QVTutorialID::TutorialID::SetPriceConfirmButton), 1, true);
}

void QVPfUIOrderAppPageManageMenuPriceItem::_RemoveHints() {
    // Destroying comes before clearing, because the references are the card's only way to reach
    // the hints.
    if (_tutorialDrag) _tutorialDrag->DestroySelf(0.0f, 0.0f);
    if (_tutorialTap) _tutorialTap->DestroySelf(0.0f, 0.0f);
    _tutorialDrag = engine::Ref<QVTutorialBase>();
    _tutorialTap = engine::Ref<QVTutorialBase>();
}

} // namespace game
