/*
 * Writes and reads a reward as eight untagged values, so position alone tells them apart and both
 * methods must keep the same order.
 */
#include "game/ui/menu/rewardinfo/QVRewardDataInfo.h"

#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

namespace game {

void QVRewardDataInfo::_OnSave(BinaryWriter& w) const {
    w.writeEnum(RewardType);
    w.writeInt32(RewardCount);
    w.writeInt32(PieceType);
    w.writeEnum(DailyShopPurchaseMethod);
    w.writeInt32(DailyShopPrice);
    w.writeInt32(DailyShopPurchasedCount);
    // The reserved values are written as well, since _OnLoad reads eight values and leaving them
    // out would shift whatever follows.
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
}

void QVRewardDataInfo::_OnLoad(BinaryReader& r) {
    r.store(RewardType, r.readEnum<DescriptorElement::QVRewardItemType>());
    r.store(RewardCount, r.readInt32());
    r.store(PieceType, r.readInt32());
    r.store(DailyShopPurchaseMethod, r.readEnum<DescriptorElement::QVPurchaseMethod>());
    r.store(DailyShopPrice, r.readInt32());
    r.store(DailyShopPurchasedCount, r.readInt32());
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
}

} // namespace game
