/*
 * Stamps a new order with the current UTC time, and loads and saves it in one field order that
 * OnLoad and OnSave must keep in step.
 */
#include "game/datatype/QVDataTypeOrderInfo.h"

#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

// DeliveryBaseTime copies OrderTime, which works because OrderTime is declared first in the class;
// swapping the declarations would copy an unset value.
QVDataTypeOrderInfo::QVDataTypeOrderInfo() : OrderTime(ArchiveClock::UtcNow()), DeliveryBaseTime(OrderTime) {
}

bool QVDataTypeOrderInfo::OnLoad(BinaryReader& r) {
    r.store(OrderID, r.readUInt64());
    const int count = r.readCount(sizeof(std::int32_t));
    // Items are appended, so the list should be empty before loading.
    for (int i = 0; i < count && r.ok(); ++i)
        if (auto value = r.readEnum<QVInteractableType::QVType>(); r.ok()) OrderItems.push_back(value);
    r.store(OrderProcessedCount, r.readInt32());
    r.store(OrderTime, r.readDateTime());
    r.store(DeliveryBaseTime, r.readDateTime());
    r.store(DeliveryDuration, r.readFloat());
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVDataTypeOrderInfo::OnSave(BinaryWriter& w) const {
    w.writeUInt64(OrderID);
    w.writeCount(OrderItems.size());
    for (auto item : OrderItems)
        w.writeEnum(item);
    w.writeInt32(OrderProcessedCount);
    w.writeDateTime(OrderTime);
    w.writeDateTime(DeliveryBaseTime);
    w.writeFloat(DeliveryDuration);
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

} // namespace game
