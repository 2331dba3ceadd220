#pragma once

#include "engine/time/DateTime.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <vector>

namespace game {

// One stock order placed in the order app and its delivery.
class QVDataTypeOrderInfo {
public:
    // Ordered and timed from now.
    QVDataTypeOrderInfo();

    bool OnLoad(BinaryReader& r);
    bool OnSave(BinaryWriter& w) const;

    engine::DateTime GetDeliveryTime() const { return DeliveryBaseTime.addSeconds(DeliveryDuration); }

    std::uint64_t OrderID = 0;
    // One entry per ordered box.
    std::vector<QVInteractableType::QVType> OrderItems;
    std::int32_t OrderProcessedCount = 0;
    engine::DateTime OrderTime;
    engine::DateTime DeliveryBaseTime;
    float DeliveryDuration = 0.0f;
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;
};

} // namespace game
