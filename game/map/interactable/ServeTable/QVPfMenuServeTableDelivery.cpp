#include "game/map/interactable/ServeTable/QVPfMenuServeTableDelivery.h"

#include "game/archive/ArchiveManager.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"

namespace game {

void QVPfMenuServeTableDelivery::describe(engine::FieldList<QVPfMenuServeTableDelivery>& fields) {
    fields.inherit<QVPfMenuServeTable>().field("_posDelivery", &QVPfMenuServeTableDelivery::_posDelivery);
}

QVPfPosDeviceDelivery* QVPfMenuServeTableDelivery::PosDelivery() const {
    return dynamic_cast<QVPfPosDeviceDelivery*>(_posDelivery.get());
}

void QVPfMenuServeTableDelivery::_MyOnEnable() {
    QVPfMenuServeTable::_MyOnEnable();
    Messenger::AddListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, this,
                                                  &QVPfMenuServeTableDelivery::_OnNewMenuOrderAdded);
}

void QVPfMenuServeTableDelivery::_MyOnDisable() {
    QVPfMenuServeTable::_MyOnDisable();
    Messenger::RemoveListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, this,
                                                     &QVPfMenuServeTableDelivery::_OnNewMenuOrderAdded);
}

void QVPfMenuServeTableDelivery::_OnNewMenuOrderAdded(QVType menuServeTable, std::uint64_t /*orderID*/) {
    if (menuServeTable == QVType::MenuServeTable_Delivery) Refresh();
}

void QVPfMenuServeTableDelivery::Refresh() {
    QVPfPosDeviceDelivery* device = PosDelivery();
    if (!device || !Managers::HasInstance()) return;
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
    if (!city) return;
    const auto orders =
        city->CustomerWaitingMenu().GetAllCustomerWaitingMenu(QVType::MenuServeTable_Delivery, true);
    device->OrderScreen_SetTotalOrderList(orders ? &*orders : nullptr);
}

} // namespace game
