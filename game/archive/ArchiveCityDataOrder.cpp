/*
 * Runs the queue of stock orders: new ones join at the back, the head is delivered item by item,
 * and a finished head makes way for the next. The vector decides the order, while a dictionary
 * finds the same shared records by ID, so a change to one must be matched in the other. Due times
 * come from a UTC base time and a duration on each order. A separate log counts ordered items and
 * is not lowered when orders leave the queue.
 */
#include "game/archive/ArchiveCityDataOrder.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/archivebase/ArchiveClock.h"

#include <algorithm>

namespace game {

namespace {

// ID, an empty item list, the processed count, two times, the duration and three reserved words.
constexpr std::size_t kOrderBytes = 8 + 4 + 4 + 8 + 8 + 4 + 12;

} // namespace

QVDataTypeOrderInfo* ArchiveCityDataOrder::OrderOf(std::uint64_t orderID) {
    Order* order = _pendingOrderCache.find(orderID);
    return order ? order->get() : nullptr;
}

QVDataTypeOrderInfo* ArchiveCityDataOrder::GetFirstDeliveryOrder() {
    return _pendingOrder.empty() ? nullptr : _pendingOrder.front().get();
}

bool ArchiveCityDataOrder::HasPendingOrder(QVType typeOrdered) const {
    if (typeOrdered == QVType::None) return false;
    return std::any_of(_pendingOrder.begin(), _pendingOrder.end(), [typeOrdered](const Order& order) {
        return std::find(order->OrderItems.begin(), order->OrderItems.end(), typeOrdered) !=
               order->OrderItems.end();
    });
}

// Only the head is examined; an order behind it is not reported even if its own time has come. The
// result 0 covers both an empty queue and a head that is not yet due.
std::uint64_t ArchiveCityDataOrder::PeekFirstOrderToDelivery() const {
    if (_pendingOrder.empty()) return 0;
    const Order& head = _pendingOrder.front();
    return ArchiveClock::UtcNow() >= head->GetDeliveryTime() ? head->OrderID : 0;
}

// With queued durations of 60 and 30 seconds, a new order starts 90 seconds from now.
engine::DateTime ArchiveCityDataOrder::GetNewOrderDeliveryBaseTime() const {
    const engine::DateTime now = ArchiveClock::UtcNow();
    float total = 0.0f;
    for (const Order& order : _pendingOrder)
        total += order->DeliveryDuration;
    return total > 0.0f ? now.addSeconds(total) : now;
}

int ArchiveCityDataOrder::LogOrderCount_Get(QVType type) const {
    return ArchiveFields::CountOf(_logOrderedFurniture, type);
}

// A refused order leaves the log unchanged, because the check comes before the counting. Each
// entry in the item list adds one, so a type listed twice counts twice.
bool ArchiveCityDataOrder::AddNewOrder(Order order, bool updateArchive) {
    if (!order || _pendingOrderCache.contains(order->OrderID)) return false;
    for (QVType item : order->OrderItems)
        _AddLogCount(item, 1);
    // The lookup has to be filled first: the move on the next line empties the pointer.
    _pendingOrderCache.set(order->OrderID, order);
    _pendingOrder.push_back(std::move(order));
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataOrder::LogOrderCount_Add(QVType type, int count, bool updateArchive) {
    _AddLogCount(type, count);
    if (updateArchive) Save();
}

bool ArchiveCityDataOrder::ProcessCurrentOrder(std::uint64_t /*orderID*/, int processCount,
                                               bool updateArchive) {
    if (_pendingOrder.empty()) return false;
    // This copy of the pointer keeps the record alive after the erase, so its ID can still be read
    // for the lookup.
    Order head = _pendingOrder.front();
    // Moving the base back by the full duration makes base plus duration equal to now.
    head->DeliveryBaseTime = ArchiveClock::UtcNow().addSeconds(-static_cast<double>(head->DeliveryDuration));
    head->OrderProcessedCount += processCount;
    // An order of 3 items with 2 processed leaves the queue when 1 more is reported; a larger
    // count finishes it as well.
    if (head->OrderProcessedCount >= static_cast<int>(head->OrderItems.size())) {
        _pendingOrder.erase(_pendingOrder.begin());
        _pendingOrderCache.remove(head->OrderID);
        if (!_pendingOrder.empty()) _RefreshDeliveryBaseTimeFromNow();
    }
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataOrder::RemoveOrder(std::uint64_t orderID, bool updateArchive) {
    if (!_pendingOrderCache.contains(orderID)) return false;
    auto it = std::find_if(_pendingOrder.begin(), _pendingOrder.end(),
                           [orderID](const Order& order) { return order->OrderID == orderID; });
    if (it != _pendingOrder.end()) _pendingOrder.erase(it);
    // A file may hold the ID twice; the lookup then follows the copy still queued.
    auto again = std::find_if(_pendingOrder.begin(), _pendingOrder.end(),
                              [orderID](const Order& order) { return order->OrderID == orderID; });
    if (again != _pendingOrder.end())
        _pendingOrderCache.set(orderID, *again);
    else
        _pendingOrderCache.remove(orderID);
    if (updateArchive) Save();
    return true;
}

// Chains the queue so that each order starts where the one before it ends. With durations of 60,
// 30 and 20 seconds the bases become start, start + 60 and start + 90.
void ArchiveCityDataOrder::_RefreshDeliveryBaseTimeFromNow() {
    if (_pendingOrder.empty()) return;
    const engine::DateTime now = ArchiveClock::UtcNow();
    // A head that has already started keeps its earlier base and so its progress; one set in the
    // future is pulled forward to now.
    const engine::DateTime start = std::min(_pendingOrder.front()->DeliveryBaseTime, now);
    float sum = 0.0f;
    for (const Order& order : _pendingOrder) {
        order->DeliveryBaseTime = start.addSeconds(sum);
        sum += order->DeliveryDuration;
    }
}

void ArchiveCityDataOrder::_OnClear() {
    _pendingOrder.clear();
    _logOrderedFurniture.clear();
    _pendingOrderCache.clear();
}

bool ArchiveCityDataOrder::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // The smallest order takes 48 bytes, the sum of kOrderBytes; items make it longer.
    const int count = r.readCount(kOrderBytes);
    for (int i = 0; i < count && r.ok(); ++i) {
        auto order = std::make_shared<QVDataTypeOrderInfo>();
        order->OnLoad(r);
        if (!r.ok()) break;
        // If a file repeats an ID, the lookup ends on the later record while the queue holds both.
        _pendingOrderCache.set(order->OrderID, order);
        _pendingOrder.push_back(std::move(order));
    }
    // Loaded orders do not pass through AddNewOrder, so their items are not counted a second time;
    // the totals come from this table.
    ArchiveFields::ReadIntTable(r, _logOrderedFurniture);
    return true;
}

bool ArchiveCityDataOrder::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_pendingOrder.size());
    for (const Order& order : _pendingOrder)
        order->OnSave(w);
    ArchiveFields::WriteIntTable(w, _logOrderedFurniture);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
