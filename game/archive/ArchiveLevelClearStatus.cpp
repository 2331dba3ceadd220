/*
 * Tracks level progress as best-so-far values: the highest unlocked level, the highest cleared
 * wave of each level and up to three reward flags a level. The setters change memory only, so a
 * caller saves afterwards. _OnLoad and _OnSave must keep the same field order, since the file
 * holds no field names.
 */
#include "game/archive/ArchiveLevelClearStatus.h"

#include "game/archive/ArchiveFields.h"

#include <algorithm>

namespace game {

// Raises the mark and never lowers it: 5 and then 3 leaves 5. As IsLevelUnlocked compares with >=,
// unlocking 5 opens the levels below it too.
void ArchiveLevelClearStatus::UnlockLevel(int levelIndex) {
    _unlockedLevelIndex = std::max(_unlockedLevelIndex, levelIndex);
}

// A replay that ends earlier keeps the record: with 4 stored, 2 changes nothing and 6 replaces it.
void ArchiveLevelClearStatus::SetWaveCleared(int levelIndex, int waveIndex) {
    const std::int32_t* stored = _clearedWave.find(levelIndex);
    if (stored == nullptr || *stored < waveIndex) _clearedWave.set(levelIndex, waveIndex);
}

// Without a record the answer is -1, which keeps it apart from a cleared wave 0.
int ArchiveLevelClearStatus::GetClearedWaveIndex(int levelIndex) const {
    const std::int32_t* stored = _clearedWave.find(levelIndex);
    return stored ? *stored : -1;
}

void ArchiveLevelClearStatus::SetWaveRewardStatus(int levelIndex, int rewardOrder, bool isReward) {
    _SetWaveRewardStatus(_waveRewardStatus[levelIndex], rewardOrder, isReward);
}

// Uses find, so a query adds no entry; an unknown level counts as not rewarded.
bool ArchiveLevelClearStatus::GetWaveRewardStatus(int levelIndex, int rewardOrder) const {
    const QVLevelWaveRewardStatus* status = _waveRewardStatus.find(levelIndex);
    return status != nullptr && _GetWaveRewardStatus(*status, rewardOrder);
}

// Orders count from 0 and the flags from 1, so order 0 sets IsReward1. Other orders change
// nothing.
void ArchiveLevelClearStatus::_SetWaveRewardStatus(QVLevelWaveRewardStatus& rewardStatus, int order,
                                                   bool isRewarded) {
    if (order == 0) rewardStatus.IsReward1 = isRewarded;
    if (order == 1) rewardStatus.IsReward2 = isRewarded;
    if (order == 2) rewardStatus.IsReward3 = isRewarded;
}

bool ArchiveLevelClearStatus::_GetWaveRewardStatus(const QVLevelWaveRewardStatus& rewardStatus, int order) {
    if (order == 0) return rewardStatus.IsReward1;
    if (order == 1) return rewardStatus.IsReward2;
    if (order == 2) return rewardStatus.IsReward3;
    return false;
}

// An index of 0 still leaves level 0 unlocked.
void ArchiveLevelClearStatus::_OnClear() {
    _unlockedLevelIndex = 0;
    LastActiveRealLevelIndex = 0;
    _clearedWave.clear();
    _waveRewardStatus.clear();
}

bool ArchiveLevelClearStatus::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(_unlockedLevelIndex, r.readInt32());
    r.store(LastActiveRealLevelIndex, r.readInt32());
    ArchiveFields::ReadIntTable(r, _clearedWave);
    // The smallest entry takes 10 bytes: a 4-byte level and six one-byte flags.
    const int count = r.readCount(4 + 6);
    for (int i = 0; i < count && r.ok(); ++i) {
        const std::int32_t level = r.readInt32();
        QVLevelWaveRewardStatus status;
        for (bool* flag : {&status.IsReward1, &status.IsReward2, &status.IsReward3, &status.Reserved1,
                           &status.Reserved2, &status.Reserved3})
            *flag = r.readBool();
        // An entry cut short is dropped here; the ones before it stay in the table.
        if (!r.ok()) break;
        _waveRewardStatus.set(level, status);
    }
    return true;
}

bool ArchiveLevelClearStatus::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeInt32(_unlockedLevelIndex);
    w.writeInt32(LastActiveRealLevelIndex);
    ArchiveFields::WriteIntTable(w, _clearedWave);
    w.writeCount(_waveRewardStatus.size());
    for (const auto& [level, s] : _waveRewardStatus) {
        w.writeInt32(level);
        for (bool flag : {s.IsReward1, s.IsReward2, s.IsReward3, s.Reserved1, s.Reserved2, s.Reserved3})
            w.writeBool(flag);
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
