/*
 * Keeps two tables keyed by special item, an unlocked flag and an owned count, plus one pending
 * item. Changes stay in memory, since none of these methods calls Save. _OnSave and _OnLoad must
 * go through header, flags, counts and pending item in the same order.
 */
#include "game/archive/ArchiveBoosterStatus.h"

#include "game/archive/ArchiveFields.h"

namespace game {

int ArchiveBoosterStatus::GetSpecialItemCount(QVSpecialItemType itemType) const {
    return ArchiveFields::CountOf(_specialItemCount, itemType);
}

int ArchiveBoosterStatus::AddSpecialItemCount(QVSpecialItemType itemType, int addCount) {
    if (itemType == QVSpecialItemType::None) return 0;
    return _specialItemCount[itemType] += addCount;
}

void ArchiveBoosterStatus::SetSpecialItemCount(QVSpecialItemType itemType, int count) {
    if (itemType != QVSpecialItemType::None) _specialItemCount.set(itemType, count);
}

// Takes one unit only when the count is above zero: 2 becomes 1 and gives true, while 0 or no
// entry gives false and changes nothing.
bool ArchiveBoosterStatus::UseUpSpecalItemCount(QVSpecialItemType itemType) {
    std::int32_t* count = _specialItemCount.find(itemType);
    if (count == nullptr || *count <= 0) return false;
    --*count;
    return true;
}

void ArchiveBoosterStatus::_OnClear() {
    _specialItemUnlocked.clear();
    _specialItemCount.clear();
    PendingShowUnlockSpecialItem = QVSpecialItemType::None;
}

bool ArchiveBoosterStatus::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveFields::ReadFlagTable(r, _specialItemUnlocked);
    ArchiveFields::ReadIntTable(r, _specialItemCount);
    r.store(PendingShowUnlockSpecialItem, r.readEnum<QVSpecialItemType>());
    return true;
}

bool ArchiveBoosterStatus::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteFlagTable(w, _specialItemUnlocked);
    ArchiveFields::WriteIntTable(w, _specialItemCount);
    w.writeEnum(PendingShowUnlockSpecialItem);
    // These five trailing zeros are not read by _OnLoad.
    for (int i = 0; i < 5; ++i)
        w.writeFloat(0.0f);
    return true;
}

} // namespace game
