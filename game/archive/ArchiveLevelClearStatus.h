#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <limits>

namespace game {

// Which wave rewards of a level were taken; the last three flags are always false.
struct QVLevelWaveRewardStatus {
    bool IsReward1 = false;
    bool IsReward2 = false;
    bool IsReward3 = false;
    bool Reserved1 = false;
    bool Reserved2 = false;
    bool Reserved3 = false;
};

// Level unlocks and cleared waves of the level game.
class ArchiveLevelClearStatus : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x00BFCD01;

    void UnlockLevel(int levelIndex);
    bool IsLevelUnlocked(int levelIndex) const { return _unlockedLevelIndex >= levelIndex; }
    // A file may hold the largest index; the count then stays at the largest int.
    int GetUnlockedLevelCount() const {
        return _unlockedLevelIndex < std::numeric_limits<int>::max() ? _unlockedLevelIndex + 1
                                                                     : _unlockedLevelIndex;
    }
    int GetLastClearedRealLevelIndex() const {
        return _unlockedLevelIndex <= 0 ? -1 : _unlockedLevelIndex - 1;
    }
    void SetWaveCleared(int levelIndex, int waveIndex);
    int GetClearedWaveIndex(int levelIndex) const;
    void SetWaveRewardStatus(int levelIndex, int rewardOrder, bool isReward);
    bool GetWaveRewardStatus(int levelIndex, int rewardOrder) const;

    std::int32_t LastActiveRealLevelIndex = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    static void _SetWaveRewardStatus(QVLevelWaveRewardStatus& rewardStatus, int order, bool isRewarded);
    static bool _GetWaveRewardStatus(const QVLevelWaveRewardStatus& rewardStatus, int order);

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::int32_t _unlockedLevelIndex = 0;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _clearedWave;
    engine::OrderedDictionary<std::int32_t, QVLevelWaveRewardStatus> _waveRewardStatus;
};

} // namespace game
