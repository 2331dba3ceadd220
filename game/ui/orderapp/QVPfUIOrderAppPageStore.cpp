/*
 * Connects the store's catalogues to its cart and the cart to the rest of the game. A press on a
 * card arrives through OnClickAddToCart, is checked against the item's maximum and then either
 * enters the cart or shows a message. A purchase comes back from the cart as city change events
 * and a money effect. Every cart change also decides whether the tutorial hand stands on the buy
 * button. While the page is enabled, its cart can be reached through GameState.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/GameState.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"

namespace game {

namespace {

using QVType = QVInteractableType::QVType;

// The tests run in order and the first match wins; a type that fits no group gives None, meaning
// no catalogue tab holds it.
QVTabMenuItemType CatalogueOf(QVType type) {
    if (QVInteractableType::IsInteractableKindIngredient(type)) return QVTabMenuItemType::Store_Procuct;
    if (QVInteractableType::IsInteractableKindInventoryStorageContainer(type) ||
        QVInteractableType::IsInteractableKindInventoryTable(type) ||
        QVInteractableType::IsInteractableKindMachine(type) ||
        QVInteractableType::IsInteractableTypeKiosk(type))
        return QVTabMenuItemType::Store_Furniture;
    if (QVInteractableType::IsInteractableKindInventoryDecorator(type))
        return QVTabMenuItemType::Store_Decorator;
    return QVTabMenuItemType::None;
}

} // namespace

void QVPfUIOrderAppPageStore::_MyAwake() {
    QVPfUIOrderAppPageBase::_MyAwake();
    // Without a cart the catalogues are not connected either, so their add buttons have nowhere to
    // report to.
    if (!_cart) return;
    _cart->OnEventForceAppClose = [this](QVPfUIOrderAppCart*) { _RaiseForceAppClose(); };
    _cart->OnEventInventoryPurchased = [this](QVPfUIOrderAppCart* cart, float total) {
        _OnEventInventoryOrdered(cart, total);
    };
    _cart->OnCartChanged = [this](QVPfUIOrderAppCart* cart) { _OnCartChanged(cart); };
    for (const auto& page : _TabPages()) {
        // Tab pages that are not catalogues, and empty references, come out of the cast as null
        // and are skipped. The lambdas capture this page, so they must not be called after it is
        // destroyed.
        if (auto* catalogue = dynamic_cast<QVPfUIOrderAppPageStoreInventoryItemBase*>(page.get()))
            catalogue->OnClickAddToCart = [this](QVType type) { _OnButtonClickAddToCart(type); };
    }
}

void QVPfUIOrderAppPageStore::_MyOnEnable() {
    // Published before the base class enables, so code that runs there already finds the cart;
    // disabling likewise clears it before the base class runs.
    GameState::Current().TempOrderAppCartRef = engine::Ref<engine::Component>(_cart.get());
    QVPfUIOrderAppPageBase::_MyOnEnable();
}

void QVPfUIOrderAppPageStore::_MyOnDisable() {
    GameState::Current().TempOrderAppCartRef = engine::Ref<engine::Component>();
    QVPfUIOrderAppPageBase::_MyOnDisable();
}

bool QVPfUIOrderAppPageStore::_IsOrderingItemExceedMaximumCount(QVType type) const {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    const auto* info = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = info ? info->InventoryInfoItemOf(type) : nullptr;
    // Missing data counts as no limit, and so does a MaximumCount of zero or less.
    if (!_cart || !Managers::HasInstance() || !city || !row || row->MaximumCount <= 0) return false;
    // Past orders and boxes waiting in the cart count together, and the test runs before the new
    // box is added. With a maximum of 5, 3 ordered and 1 in the cart, 4 >= 5 is false and the box
    // goes in; the next press finds 5 >= 5 and is refused.
    return city->Order().LogOrderCount_Get(type) + _cart->GetTotalCountInCart(type) >= row->MaximumCount;
}

void QVPfUIOrderAppPageStore::_OnButtonClickAddToCart(QVType type) {
    if (type == QVType::None || !_cart) return;
    if (!_IsOrderingItemExceedMaximumCount(type)) {
        _cart->AddCartItem(type);
        return;
    }
    orderapp::ShowKeyMessage("MessageReachMaxCount");
}

void QVPfUIOrderAppPageStore::_OnEventInventoryOrdered(QVPfUIOrderAppCart* cart, float totalPrice) {
    // The events are built from the cart's entries, so the cart must still hold them when this is
    // called; emptying it earlier would raise nothing.
    if (!cart || cart->GetAllCartItems().empty() || !__OnEventCityChanged) return;
    for (const auto& entry : cart->GetAllCartItems())
        for (int box = 0; box < entry.ItemCount; ++box)
            _RaiseCityChanged(QVCityChangeEventType::Store_InventoryOrdered, entry.InventoryItemType);
    orderapp::RemoveHand(_handClickForCart);
    // Spending is sent as a negative amount: a total of 12.5 is broadcast as -12.5. A total of
    // zero shows no effect.
    if (totalPrice > 0.0f) Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, -totalPrice);
}

void QVPfUIOrderAppPageStore::_OnCartChanged(QVPfUIOrderAppCart* cart) {
    _TryToShowArrowTutorialForBuyCart(cart);
}

void QVPfUIOrderAppPageStore::_TryToShowArrowTutorialForBuyCart(QVPfUIOrderAppCart* cart) {
    const QVType target = orderapp::StoreTutorialTarget();
    // The hand goes away as soon as the wanted item leaves the cart or nothing is wanted any more.
    if (!cart || target == QVType::None || !cart->HasItemInCart(target)) {
        orderapp::RemoveHand(_handClickForCart);
        return;
    }
    // This runs on every cart change, so a hand that is already there is kept and not doubled.
    if (_handClickForCart || !cart->GetButtonBuy()) return;
    _handClickForCart = orderapp::ShowHand(cart->GetButtonBuy()->GetCenterPoint());
}

QVType QVPfUIOrderAppPageStore::_GetPurchaseItemTypeToShowTutorialArrowByTask() const {
    // None stands for "no arrow": no current task, a task of another kind, or one that does not
    // ask for an indicator.
    const QVStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task || task->TaskType != QVTaskType::QVTask::Task_OrderInventory || !task->ShowArrowIndicator)
        return QVType::None;
    return task->TargetInteractableType;
}

QVTabMenuItemType QVPfUIOrderAppPageStore::_TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                                       bool& isByTask) {
    isByTask = true;
    if (taskInfo && taskInfo->TaskType == QVTaskType::QVTask::Task_OrderInventory)
        return CatalogueOf(taskInfo->TargetInteractableType);
    // With no ordering task, the wanted ingredient comes from GameState, where it is kept as a
    // plain number and has to be cast back to the enum.
    return CatalogueOf(static_cast<QVType>(GameState::Current().TempTutorial_OrderApp_IngredientToOrder));
}

} // namespace game
