#include "game/datatype/QVDataTypeOrderInfo.h"

#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

QVDataTypeOrderInfo::QVDataTypeOrderInfo() : OrderTime(ArchiveClock::UtcNow()), DeliveryBaseTime(OrderTime) {
}

bool QVDataTypeOrderInfo::OnLoad(BinaryReader& r) {
    OrderID = r.readUInt64();
    const int count = r.readCount(sizeof(std::int32_t));
    for (int i = 0; i < count; ++i)
        OrderItems.push_back(r.readEnum<QVInteractableType::QVType>());
    OrderProcessedCount = r.readInt32();
    OrderTime = r.readDateTime();
    DeliveryBaseTime = r.readDateTime();
    DeliveryDuration = r.readFloat();
    Reserved1 = r.readInt32();
    Reserved2 = r.readInt32();
    Reserved3 = r.readInt32();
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
