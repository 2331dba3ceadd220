#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>
#include <vector>

namespace game {

// The stock ordered on the in-game phone and not yet delivered, as one queue delivered head first and box
// by box, and a running count of every item type ever ordered. Delivery times are UTC, so orders keep
// progressing while the game is closed.
class ArchiveCityDataOrder : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using Order = std::shared_ptr<QVDataTypeOrderInfo>;

    static constexpr std::int32_t Signature = 0x0010C0B1;

    // The queued record with the ID; null when none.
    QVDataTypeOrderInfo* OrderOf(std::uint64_t orderID);
    QVDataTypeOrderInfo* GetFirstDeliveryOrder();
    int GetPendingOrderCount() const { return static_cast<int>(_pendingOrder.size()); }
    bool HasPendingOrder(QVType typeOrdered) const;
    // The head's ID when it is due now; 0 otherwise.
    std::uint64_t PeekFirstOrderToDelivery() const;
    // Now plus the durations of every queued order: the start of an order booked now.
    engine::DateTime GetNewOrderDeliveryBaseTime() const;
    int LogOrderCount_Get(QVType type) const;

    // Keeps the record itself; false for a null record or a queued ID.
    bool AddNewOrder(Order order, bool updateArchive);
    void LogOrderCount_Add(QVType type, int count, bool updateArchive);
    // Advances the head order (the ID is not compared): the rest of it is due at once, and when it is
    // complete it leaves the queue and the orders behind it are re-timed from now.
    bool ProcessCurrentOrder(std::uint64_t orderID, int processCount, bool updateArchive);
    bool RemoveOrder(std::uint64_t orderID, bool updateArchive);
    void _RefreshDeliveryBaseTimeFromNow();

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    void _AddLogCount(QVType type, int count) { _logOrderedFurniture[type] += count; }

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::vector<Order> _pendingOrder;
    engine::OrderedDictionary<QVType, std::int32_t> _logOrderedFurniture;
    // Not saved: the queued orders by ID, the same records as the queue.
    engine::OrderedDictionary<std::uint64_t, Order> _pendingOrderCache;
};

} // namespace game
