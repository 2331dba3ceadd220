#pragma once

#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

#include <functional>

namespace game {

// The stock-order sub-manager: hands out booked stock, one item at a time, once its delivery time has come.
class QVGameManagerOrder : public QVGameManagerBase {
public:
    // An order whose delivery time has come, and how many of its items may be delivered now.
    using HandleOrderHandler = std::function<void(const QVDataTypeOrderInfo& order, int maxDeliveryCount)>;

    static void describe(engine::FieldList<QVGameManagerOrder>& fields) {
        fields.inherit<QVGameManagerBase>();
    }

    // The gameplay task binds this while its component is enabled.
    HandleOrderHandler OnHandleOrder;

protected:
    void _OnStopGame() override { OnHandleOrder = nullptr; }
};

} // namespace game
