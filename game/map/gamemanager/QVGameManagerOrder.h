#pragma once

#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/map/gamemanager/QVGameManagerBase.h"
#include "game/ui/orderapp/OrderAppServices.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The stock-order sub-manager: books the boxes bought in the order app as one order queued behind those
// still pending, and hands the due order's items to the gameplay task one at a time, at least
// `_minimumDeliveryInterval` apart. The queue and its times live in the save and count in real UTC time,
// so orders go on while the game is closed.
class QVGameManagerOrder : public QVGameManagerBase,
                           public IQVGameManagerOrderBooking,
                           public IQVGameManagerOrderSpeedUp {
public:
    using QVType = QVInteractableType::QVType;
    // The order whose items are delivered and how many: the items at `OrderProcessedCount` onwards. The
    // receiver must not change the record's count itself.
    using HandleOrderHandler = std::function<void(const QVDataTypeOrderInfo& order, int maxDeliveryCount)>;

    static void describe(engine::FieldList<QVGameManagerOrder>& fields) {
        fields.inherit<QVGameManagerBase>().field("_minimumDeliveryInterval",
                                                  &QVGameManagerOrder::_minimumDeliveryInterval);
    }

    void onDestroy() override;

    // One entry per box; false for an empty list or without city data.
    bool AddNewOrder(const std::vector<QVType>& orderItems, bool overrideDeliveryDuration,
                     float deliveryDuration) override;
    // `count` boxes of one type, timed by the type's single delivery duration.
    bool AddNewOrder(QVType inventoryType, int count, bool overrideDeliveryDuration, float deliveryDuration);
    // Hands out the order's next item at once; the rest of it becomes due immediately.
    bool HandleOrderRightNow(std::uint64_t orderID) override { return _HandleOrder(orderID); }

    // The gameplay task binds this while its component is enabled.
    HandleOrderHandler OnHandleOrder;

protected:
    void _MyAwake() override;
    void _MyUpadate() override;
    void _OnStopGame() override;

    void _UpdateForOrder(float deltaTime);
    bool _HandleOrder(std::uint64_t orderID);
    // Stamps the booking times, applies the staging and override rules and queues the order.
    bool _QueueOrder(std::vector<QVType> items, float computedDuration, bool overrideDeliveryDuration,
                     float deliveryDuration);

    float _minimumDeliveryInterval = 1.0f;
    float _elapsedFromHandleLastOrder = 0.0f;
};

} // namespace game
