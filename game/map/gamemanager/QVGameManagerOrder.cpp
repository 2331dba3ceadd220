/*
 * Turns purchases into saved orders and hands out the ones that are due. Both `AddNewOrder`
 * overloads work out a duration and end in `_QueueOrder`, which stamps the order and gives it to
 * the city's order record. The update path asks that record for a due order and passes it through
 * `_HandleOrder` to the bound handler. This class keeps no orders itself, just the handler and the
 * time since the last delivery.
 */
#include "game/map/gamemanager/QVGameManagerOrder.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/config/Define.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

#include <memory>

namespace game {

namespace {

const QVStaticDataInventoryItemInfoWrapper* ItemInfo() {
    QVStaticData* tables = QVStaticData::Instance();
    return tables ? tables->InventoryItemInfo() : nullptr;
}

} // namespace

void QVGameManagerOrder::_MyAwake() {
    // A copy in a reloaded play scene destroys itself; it must not take the booking from the one that stays.
    if (!IQVGameManagerOrderBooking::Instance()) IQVGameManagerOrderBooking::Register(this);
    if (!IQVGameManagerOrderSpeedUp::Instance()) IQVGameManagerOrderSpeedUp::Register(this);
}

void QVGameManagerOrder::onDestroy() {
    IQVGameManagerOrderBooking::Unregister(this);
    IQVGameManagerOrderSpeedUp::Unregister(this);
}

bool QVGameManagerOrder::AddNewOrder(const std::vector<QVType>& orderItems, bool overrideDeliveryDuration,
                                     float deliveryDuration) {
    if (orderItems.empty() || !services::CityData()) return false;
    const QVStaticDataInventoryItemInfoWrapper* info = ItemInfo();
    float total = 0.0f;
    // A type without a table row adds no time but stays in the order: durations 30 and 20 plus one
    // unknown type give a total of 50 for three boxes.
    for (QVType type : orderItems) {
        const auto* row = info ? info->InventoryInfoItemOf(type) : nullptr;
        if (row) total += row->DeliveryDuration;
    }
    const float duration = AfxNumberBalancing::CalculateDeliveryDuration(total, &orderItems);
    return _QueueOrder(orderItems, duration, overrideDeliveryDuration, deliveryDuration);
}

bool QVGameManagerOrder::AddNewOrder(QVType inventoryType, int count, bool overrideDeliveryDuration,
                                     float deliveryDuration) {
    const QVStaticDataInventoryItemInfoWrapper* info = ItemInfo();
    const auto* row = info ? info->InventoryInfoItemOf(inventoryType) : nullptr;
    // Unlike the list overload, this one refuses a type without a row, since the row is its sole
    // source for the duration.
    if (!Managers::HasInstance() || !services::CityData() || !row) return false;
    std::vector<QVType> items;
    // A negative count cast to `size_t` would ask for a huge vector, hence the test before the
    // cast.
    if (count > 0) items.assign(static_cast<std::size_t>(count), inventoryType);
    return _QueueOrder(std::move(items), row->DeliveryDuration, overrideDeliveryDuration, deliveryDuration);
}

bool QVGameManagerOrder::_QueueOrder(std::vector<QVType> items, float computedDuration,
                                     bool overrideDeliveryDuration, float deliveryDuration) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return false;
    auto order = std::make_shared<QVDataTypeOrderInfo>();
    order->OrderID = city->ID().GetNextOrderID();
    order->OrderItems = std::move(items);
    order->OrderTime = ArchiveClock::UtcNow();
    // Read before the new order joins the queue, so the base time comes from the orders already
    // waiting.
    order->DeliveryBaseTime = city->Order().GetNewOrderDeliveryBaseTime();
    // The debug switch wins over both the override and the computed duration.
    if (Define::DebugMakeCreatives())
        order->DeliveryDuration = 0.0f;
    else
        order->DeliveryDuration = overrideDeliveryDuration ? deliveryDuration : computedDuration;
    return city->Order().AddNewOrder(std::move(order), true);
}

void QVGameManagerOrder::_MyUpadate() {
    _UpdateForOrder(engine().time().deltaTime);
}

void QVGameManagerOrder::_UpdateForOrder(float deltaTime) {
    if (!IsGameStarted()) return;
    // Time keeps adding up while nothing is due, so an order that falls due after a long quiet
    // spell is handled without a further wait.
    _elapsedFromHandleLastOrder += deltaTime;
    if (_elapsedFromHandleLastOrder < _minimumDeliveryInterval) return;
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    const std::uint64_t due = city->Order().PeekFirstOrderToDelivery();
    if (due == 0) return;
    _HandleOrder(due);
    // Reset whether or not the delivery worked: with no handler bound, the same order is tried
    // again once per interval instead of on each update.
    _elapsedFromHandleLastOrder = 0.0f;
}

bool QVGameManagerOrder::_HandleOrder(std::uint64_t orderID) {
    // The boxes placed and the order advanced land together: a kill between them must not deliver twice.
    const SaveTransaction delivery;
    ArchiveCityDataWrapper* city = services::CityData();
    // Without a receiver the record must not advance, or the item would count as delivered with no
    // box placed.
    if (!city || !OnHandleOrder) return false;
    const QVDataTypeOrderInfo* order = city->Order().OrderOf(orderID);
    if (!order) return false;
    // The handler reads the item at the processed count, so it has to run before
    // `ProcessCurrentOrder` moves that count on.
    OnHandleOrder(*order, 1);
    // The queue's head advances whatever the id: both callers pass the head's.
    city->Order().ProcessCurrentOrder(orderID, 1, true);
    return true;
}

void QVGameManagerOrder::_OnStopGame() {
    // The handler has to be bound again before orders are delivered in the next game.
    OnHandleOrder = nullptr;
    _elapsedFromHandleLastOrder = 0.0f;
}

} // namespace game
