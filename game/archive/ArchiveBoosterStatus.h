#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Special (booster) items of the level game: which are unlocked and how many are owned.
class ArchiveBoosterStatus : public FileArchiveBase {
public:
    using QVSpecialItemType = DescriptorElement::QVSpecialItemType;
    static constexpr std::int32_t Signature = 0x42A2B1C5;

    void UnlockSpecialItem(QVSpecialItemType itemType) { _specialItemUnlocked.set(itemType, true); }
    // True when the item has an entry, whatever its flag.
    bool IsSpecialItemUnlocked(QVSpecialItemType itemType) const {
        return _specialItemUnlocked.contains(itemType);
    }
    int GetSpecialItemCount(QVSpecialItemType itemType) const;
    int AddSpecialItemCount(QVSpecialItemType itemType, int addCount);
    void SetSpecialItemCount(QVSpecialItemType itemType, int count);
    bool UseUpSpecalItemCount(QVSpecialItemType itemType);

    QVSpecialItemType PendingShowUnlockSpecialItem = QVSpecialItemType::None;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<QVSpecialItemType, bool> _specialItemUnlocked;
    engine::OrderedDictionary<QVSpecialItemType, std::int32_t> _specialItemCount;
};

} // namespace game
