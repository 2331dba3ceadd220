/*
 * Links a delivery counter's device to its order screen. The scene reference is held as a general
 * component and narrowed on each request, so the setter quietly does nothing when no usable screen
 * is there.
 */
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"

#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"

namespace game {

void QVPfPosDeviceDelivery::describe(engine::FieldList<QVPfPosDeviceDelivery>& fields) {
    fields.inherit<QVPfPosDeviceBase>().field("_orderScreen", &QVPfPosDeviceDelivery::_orderScreen);
}

QVPfDeliveryOrderScreen* QVPfPosDeviceDelivery::OrderScreen() const {
    // Null both when the reference is unset and when the component is of another type.
    return dynamic_cast<QVPfDeliveryOrderScreen*>(_orderScreen.get());
}

void QVPfPosDeviceDelivery::OrderScreen_SetTotalOrderList(
    const ArchiveCityDataCustomerWaitingMenu::WaitingList* orders) {
    if (QVPfDeliveryOrderScreen* screen = OrderScreen()) screen->TotalOrderList_SetList(orders);
}

} // namespace game
