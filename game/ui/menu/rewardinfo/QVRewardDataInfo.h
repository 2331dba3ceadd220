#pragma once

#include "game/datatype/DescriptorElement.h"

#include <cstdint>

namespace game {

class BinaryReader;
class BinaryWriter;

// A reward with daily-shop purchase data. Its binary form is eight little-endian int32 (32 bytes) in field
// order.
struct QVRewardDataInfo {
    static constexpr int BinarySize = 32;

    DescriptorElement::QVRewardItemType RewardType = DescriptorElement::QVRewardItemType::None;
    std::int32_t RewardCount = 0;
    std::int32_t PieceType = 0;
    DescriptorElement::QVPurchaseMethod DailyShopPurchaseMethod = DescriptorElement::QVPurchaseMethod::None;
    std::int32_t DailyShopPrice = 0;
    std::int32_t DailyShopPurchasedCount = 0;
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;

    QVRewardDataInfo() = default;
    QVRewardDataInfo(DescriptorElement::QVRewardItemType rewardType, std::int32_t rewardCount,
                     std::int32_t pieceType = 0)
        : RewardType(rewardType), RewardCount(rewardCount), PieceType(pieceType) {}

    void _OnSave(BinaryWriter& w) const;
    // Reads through the bounded reader: a short record keeps what was read whole and fails the reader.
    void _OnLoad(BinaryReader& r);

    friend bool operator==(const QVRewardDataInfo&, const QVRewardDataInfo&) = default;
};

// The content of one row of the reward-info bubble.
struct QVDialogRewardDataInfo {
    DescriptorElement::QVRewardItemType RewardType = DescriptorElement::QVRewardItemType::None;
    DescriptorElement::QVRarityType Rarity = DescriptorElement::QVRarityType::None;
    std::int32_t RewardMinCount = 0;
    std::int32_t RewardMaxCount = 0;
    // 1 or more means a certain reward.
    float RewardPercentage = 1.0f;

    QVDialogRewardDataInfo() = default;
    QVDialogRewardDataInfo(DescriptorElement::QVRewardItemType type, DescriptorElement::QVRarityType rarity,
                           std::int32_t minCount, std::int32_t maxCount, float percentage)
        : RewardType(type), Rarity(rarity), RewardMinCount(minCount), RewardMaxCount(maxCount),
          RewardPercentage(percentage) {}
};

} // namespace game
