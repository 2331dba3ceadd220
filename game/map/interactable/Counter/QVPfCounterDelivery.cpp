/*
 * Extends the shared counter with a line of delivery bags and a stand-by dummy customer. Orders
 * come in through the DeliveryWaitLine_ calls, which pass straight to the wait line object; this
 * class keeps no bags or counts of its own. Each of those calls tolerates an unset wait line, so
 * an incompletely wired desk reads as an empty one.
 */
#include "game/map/interactable/Counter/QVPfCounterDelivery.h"

#include "engine/core/GameObject.h"
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryWaitLine.h"
#include "game/map/npc/NPCServices.h"

namespace game {

namespace {

constexpr bool kLayoutWithEffect = true;

} // namespace

void QVPfCounterDelivery::describe(engine::FieldList<QVPfCounterDelivery>& fields) {
    using T = QVPfCounterDelivery;
    fields.inherit<QVPfCounterBase>()
        .field("_dummyCustomer", &T::_dummyCustomer)
        .field("_deliveryWaitLine", &T::_deliveryWaitLine)
        .field("_deliveryManWorkingPoint", &T::_deliveryManWorkingPoint)
        .field("_initialDelay", &T::_initialDelay)
        .field("_orderingPeriodRange", &T::_orderingPeriodRange)
        .field("_maxOrderCount", &T::_maxOrderCount);
}

// The base wakes first, then the delivery screen is looked up on the object that carries the
// inherited _posDevice. With any of the four references unset the lookup is skipped and
// POSDelivery() stays null.
void QVPfCounterDelivery::_MyAwake() {
    QVPfCounterBase::_MyAwake();
    if (!_dummyCustomer || !_deliveryManWorkingPoint || !_deliveryWaitLine || !_posDevice) return;
    _POSDelivery = _posDevice->gameObject().getComponent<QVPfPosDeviceDelivery>();
}

void QVPfCounterDelivery::DeliveryWaitLine_CreateNewItem(const QVDataTypeDeliveryOrderInfo* order) {
    if (order && _deliveryWaitLine) _deliveryWaitLine->CreateAndPushNewItem(order);
}

QVPfDeliveryBag* QVPfCounterDelivery::DeliveryWaitLine_PopupDeliveryBag() {
    return _deliveryWaitLine ? _deliveryWaitLine->PopupDeliveryBag() : nullptr;
}

int QVPfCounterDelivery::DeliveryWaitLine_GetDeliveryBagCount() const {
    return _deliveryWaitLine ? _deliveryWaitLine->GetItemCount() : 0;
}

void QVPfCounterDelivery::DeliveryWaitLine_RefreshLayout() {
    if (_deliveryWaitLine) _deliveryWaitLine->RefreshLayout(kLayoutWithEffect);
}

// The field holds a plain component, so the dummy interface is found by a cast at run time; an
// unset reference or a component without that interface leaves nothing to reset.
void QVPfCounterDelivery::_ResetDummyCustomer() {
    if (auto* dummy = dynamic_cast<IQVPfNPCCustomerDummy*>(_dummyCustomer.get())) dummy->Cleanup();
}

void QVPfCounterDelivery::Notify_OnStoreClosing() {
    ClearCustomer();
    _ResetDummyCustomer();
}

void QVPfCounterDelivery::Cleanup() {
    QVPfCounterBase::Cleanup();
}

} // namespace game
