/*
 * Keeps an order screen in step with the waiting delivery orders. Enabling the table registers a
 * callback with the delivery service, each received order then runs Refresh, and disabling removes
 * the callback. Refresh reads the whole list from the city data each time and passes it to the
 * device, so no order state is kept here.
 */
#include "game/map/interactable/ServeTable/QVPfMenuServeTableDelivery.h"

#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"

namespace game {

void QVPfMenuServeTableDelivery::describe(engine::FieldList<QVPfMenuServeTableDelivery>& fields) {
    fields.inherit<QVPfMenuServeTable>().field("_posDelivery", &QVPfMenuServeTableDelivery::_posDelivery);
}

QVPfPosDeviceDelivery* QVPfMenuServeTableDelivery::PosDelivery() const {
    // The field is held as a plain component, so the cast gives null when it is unset or is
    // another kind of component.
    return dynamic_cast<QVPfPosDeviceDelivery*>(_posDelivery.get());
}

namespace {

QVGameManagerDelivery* DeliveryService() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->DeliveryService() : nullptr;
}

} // namespace

void QVPfMenuServeTableDelivery::_MyOnEnable() {
    QVPfMenuServeTable::_MyOnEnable();
    QVGameManagerDelivery* delivery = DeliveryService();
    if (!delivery) return;
    // The callback holds a reference and not a bare pointer, so it can test whether the table
    // still exists before calling it.
    engine::Ref<QVPfMenuServeTableDelivery> self(this);
    delivery->AddOnDeliveryOrderReceived(this, [self] {
        if (QVPfMenuServeTableDelivery* table = self.get()) table->Refresh();
    });
}

void QVPfMenuServeTableDelivery::_MyOnDisable() {
    QVPfMenuServeTable::_MyOnDisable();
    // Asked before DeliveryService, which goes through Instance, because a table can be disabled
    // while the game manager is already gone.
    if (!QVGameManager::HasInstance()) return;
    if (QVGameManagerDelivery* delivery = DeliveryService()) delivery->RemoveOnDeliveryOrderReceived(this);
}

void QVPfMenuServeTableDelivery::Refresh() {
    QVPfPosDeviceDelivery* device = PosDelivery();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!device || !city) return;
    const auto orders =
        city->CustomerWaitingMenu().GetAllCustomerWaitingMenu(QVType::MenuServeTable_Delivery, true);
    // Null is passed on when there is no list, so the screen is still told about that case.
    device->OrderScreen_SetTotalOrderList(orders ? &*orders : nullptr);
}

} // namespace game
