/*
 * Draws a service card, forwards its press and works out its price. awake() wires the button,
 * start() draws the card for the first time, and later redraws come through _UpdateUI(), which
 * picks the locked, priced or owned layer from the store level and the city's saved packs. The two
 * subclasses at the end supply the price: clean-up multiplies by the free empty boxes, a pack
 * reads its price straight from the table. The tutorial hand follows enable, disable and press,
 * apart from the drawing.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageServiceServiceItemBase.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"

#include <string>

namespace game {

// Gates both awake() and _UpdateUI(), which use these references without further tests. _posCenter
// and _parentTutorialArrowIndicator are left out because the code that uses them copes with their
// absence.
bool QVPfUIOrderAppPageServiceServiceItemBase::_HasRequiredParts() const {
    return _pivot && _iconOrderService && _textServiceName && _rootLocked && _rootUnlocked &&
           _rootPurchased && _rootNotPurchased && _textUnlockCondition && _textEnergyPrice &&
           _textDescription && _button;
}

void QVPfUIOrderAppPageServiceServiceItemBase::awake() {
    // A card with no service type or with a part missing gets no button callback, and its
    // _MyAwake() hook is not run.
    if (_orderAppServiceType == QVOrderAppServiceType::None || !_HasRequiredParts()) return;
    _button->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButton(b); }));
    _MyAwake();
}

void QVPfUIOrderAppPageServiceServiceItemBase::start() {
    _UpdateUI();
    _MyStart();
}

void QVPfUIOrderAppPageServiceServiceItemBase::onEnable() {
    // Any hand from an earlier enable goes first, so the early return below cannot leave one
    // pointing at a card that is no longer the task's target.
    orderapp::RemoveHand(_handClick);
    const QVStaticTaskInfoData* task = orderapp::CurrentWorkingTask();
    // The hand needs a current unlock task that asks for an arrow and names this card's service,
    // plus a parent to hang it on.
    if (!task || !task->ShowArrowIndicator || task->TaskType != QVTaskType::QVTask::Task_UnlockServicePack ||
        task->TargetOrderAppServiceType != _orderAppServiceType || !_parentTutorialArrowIndicator)
        return;
    _handClick = orderapp::ShowHand(_parentTutorialArrowIndicator.get());
}

void QVPfUIOrderAppPageServiceServiceItemBase::onDisable() {
    orderapp::RemoveHand(_handClick);
}

void QVPfUIOrderAppPageServiceServiceItemBase::ShowItem(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

void QVPfUIOrderAppPageServiceServiceItemBase::_OnButton(QVPfUISimpleButton*) {
    // The hand goes before the callback runs, so it disappears on the press whatever the owner
    // then decides.
    orderapp::RemoveHand(_handClick);
    if (OnButtonClicked) OnButtonClicked(this);
}

void QVPfUIOrderAppPageServiceServiceItemBase::_UpdateUI() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    // If a table, the city, the locale or a part is absent, the card keeps what it last showed.
    if (_orderAppServiceType == QVOrderAppServiceType::None || !QVLocaleHandler::HasInstance() || !tables ||
        !tables->OrderAppService || !city || !_HasRequiredParts())
        return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    _textServiceName->setText(locale.NameOfOrderAppService(_orderAppServiceType));
    _iconOrderService->sprite =
        orderapp::SpriteNamed(tables->OrderAppService->IconOfService(_orderAppServiceType));
    _textDescription->setText(locale.DescriptionOfOrderAppService(_orderAppServiceType));
    const int unlockLevel = tables->OrderAppService->UnlockStoreLevelOf(_orderAppServiceType);
    // The unlock level itself is enough: with an unlock level of 5, store level 4 shows the lock
    // and store level 5 shows the price.
    if (orderapp::StoreLevel() < unlockLevel) {
        _rootLocked->gameObject().setActive(true);
        _rootUnlocked->gameObject().setActive(false);
        const std::string format = orderapp::Localized("TextRequireStoreLevelFormat");
        // A text without the {0} placeholder has nowhere to put the level, so the condition is
        // left empty.
        _textUnlockCondition->setText(
            format.find("{0}") == std::string::npos
                ? std::string()
                : orderapp::LocalizedFormat("TextRequireStoreLevelFormat", std::to_string(unlockLevel)));
        return;
    }
    _rootLocked->gameObject().setActive(false);
    _rootUnlocked->gameObject().setActive(true);
    // The archive is asked about packs only. The clean-up card is therefore never owned and keeps
    // its price layer.
    const bool owned = DescriptorElement::IsOrderAppServiceExpansionPack(_orderAppServiceType) &&
                       city->ExpansionPack().IsExpansionPackPurchased(_orderAppServiceType);
    _rootNotPurchased->gameObject().setActive(!owned);
    _rootPurchased->gameObject().setActive(owned);
    if (owned) return;
    const int energy = _CalculateEnergyPrice();
    const float money = _CalculateMoneyPrice();
    // Energy takes precedence over money: a service with energy 12 and money 3.5 shows 12. Money
    // appears only when the energy price is zero.
    if (energy > 0)
        _textEnergyPrice->setText(std::to_string(energy));
    else if (money > 0.0f)
        _textEnergyPrice->setText(AfxGlobal::PriceToString(money, false, true, true));
    else
        _textEnergyPrice->setText("0");
}

int QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox::_GetEmptyBoxCount() const {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!orderapp::Tables() || !QVGameManager::HasInstance() || !city) return 0;
    const auto boxes = city->StockContainerBox().GetContainerBoxes(false, true);
    if (!boxes) return 0;
    int count = 0;
    // A box in a staff member's hands is left out of the count, so 5 empty boxes with 2 being
    // carried give 3.
    for (std::uint64_t id : *boxes)
        if (!QVGameManager::Instance()->ContainerBox_IsHeldByStaff(id)) ++count;
    return count;
}

// The table holds the price per box: 3 free boxes at 2 energy each cost 6. With no free box the
// price is 0, and the card shows 0.
int QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox::_CalculateEnergyPrice() {
    QVStaticData* tables = orderapp::Tables();
    if (!tables || !tables->OrderAppService) return 0;
    return _GetEmptyBoxCount() * tables->OrderAppService->UsageEnergyOf(_orderAppServiceType);
}

float QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox::_CalculateMoneyPrice() {
    QVStaticData* tables = orderapp::Tables();
    if (!tables || !tables->OrderAppService) return 0.0f;
    return tables->OrderAppService->UsageMoneyOf(_orderAppServiceType) *
           static_cast<float>(_GetEmptyBoxCount());
}

// Ownership plays no part here, so a bought pack still reports its table price. Callers that
// charge for it have to check ownership themselves.
int QVPfUIOrderAppPageServiceServiceItemExpansionPack::_CalculateEnergyPrice() {
    QVStaticData* tables = orderapp::Tables();
    return tables && tables->OrderAppService ? tables->OrderAppService->UsageEnergyOf(_orderAppServiceType)
                                             : 0;
}

float QVPfUIOrderAppPageServiceServiceItemExpansionPack::_CalculateMoneyPrice() {
    QVStaticData* tables = orderapp::Tables();
    return tables && tables->OrderAppService ? tables->OrderAppService->UsageMoneyOf(_orderAppServiceType)
                                             : 0.0f;
}

} // namespace game
