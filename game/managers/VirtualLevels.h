#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The virtual level sequence: which real level (template number - 1) is played at each step, what was
// cleared, and where bonus levels fall, kept in two small save files.
class VirtualLevels {
public:
    enum class LevelType : std::int32_t { None = -1, LevelNormal = 0, LevelBonus = 1 };

    struct QVVirtualLevelFileNameInfo {
        std::string ArchiveNameOrder;
        std::string ArchiveNameStatus;
        std::string LevelFolderName;
        std::string LevelBonusFolderName;
        std::string LevelFileNamePrefix;

        bool IsDataValid() const;
    };

    // The play order of real levels ("vexdata_vl01").
    class ArchiveVirtualLevelOrder : public FileArchiveBase {
    public:
        static constexpr std::int32_t SIGNATURE = 0x4829CA3A;
        static constexpr std::int32_t VERSION = 1;

        std::int32_t totalUsedRealLevelCount = 0;
        std::vector<std::int32_t> realLevelIndexOrder;

    protected:
        void _OnClear() override;
        bool _OnLoad(BinaryReader& r) override;
        bool _OnSave(BinaryWriter& w) override;
    };

    // What was cleared and where play stands ("vexdata_vl02", 40 bytes).
    class ArchiveVirtualLevelStatus : public FileArchiveBase {
    public:
        static constexpr std::int32_t SIGNATURE = 0x329DE4F1;
        static constexpr std::int32_t VERSION = 1;

        std::int32_t lastClearedRealLevelIndex = -1;
        std::int32_t lastClearedVirtualLevelIndex = -1;
        std::int32_t currentIndexInLevelOrder = 0;
        std::int32_t lastClearedBonusRealLevelIndex = -1;
        std::int32_t levelClearCountAfterLastBonusLevel = 0;
        std::int32_t reserved1 = 0;
        std::int32_t reserved2 = 0;
        std::int32_t reserved3 = 0;

    protected:
        void _OnClear() override;
        bool _OnLoad(BinaryReader& r) override;
        bool _OnSave(BinaryWriter& w) override;
    };

    static constexpr int DefaultBonusLevelPeriod = 5;
    // The highest template number probed.
    static constexpr int MaxLevelNumber = 10000;

    static void describe(engine::FieldList<VirtualLevels>& fields) {
        fields.field("_testPlayingLevelType", &VirtualLevels::_testPlayingLevelType)
            .field("_testRealLevelIndex", &VirtualLevels::_testRealLevelIndex)
            .field("_testBonusRealLevelIndex", &VirtualLevels::_testBonusRealLevelIndex)
            .field("_shuffleLevels", &VirtualLevels::_shuffleLevels)
            .field("_EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING",
                   &VirtualLevels::_EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING)
            .field("_UseBonusLevel", &VirtualLevels::_UseBonusLevel)
            .field("BONUS_LEVEL_PERIOD", &VirtualLevels::BONUS_LEVEL_PERIOD);
    }

    // The count of numbers 1.. for which `exists` holds, found by bisection: numbers are assumed to have no
    // gaps, so the highest number found is the count.
    static int CountByBisection(const std::function<bool(int)>& exists);

    void SetFileNameInfo(const QVVirtualLevelFileNameInfo& info) { _fileNameInfo = info; }
    const QVVirtualLevelFileNameInfo& FileNameInfo() const { return _fileNameInfo; }

    // Counts the templates, loads both files and rebuilds the order when it no longer fits.
    void Initialize();

    std::string GetPathOfCurrentPlayingLevel() const;
    int GetCurrentVirtualLevelIndex() const { return currentPlayingVirtualLevelIndex; }
    int GetCurrentRealLevelIndex() const;
    int GetCurrentPlayingLevelIndexInOrder() const {
        return _archiveVirtualLevelStatus.currentIndexInLevelOrder;
    }
    int GetCurrentVirtualLevelIndexOfNormal() const;
    int GetCurrentVirtualLevelIndexOfBonus() const;
    bool IsCurrentLevelBonus() const { return _currentPlayingLevelType == LevelType::LevelBonus; }
    void NotifyCurrentLevelCleared();
    void MoveToNextVirtualLevel();
    int GetLastClearedVirtualLevelIndex() const {
        return _archiveVirtualLevelStatus.lastClearedVirtualLevelIndex;
    }
    int GetLastClearedRealLevelIndex() const { return _archiveVirtualLevelStatus.lastClearedRealLevelIndex; }
    void Cleanup();
    void CleanupForEaseUserData();

    const ArchiveVirtualLevelOrder& Order() const { return _archiveVirtualLevelOrder; }
    const ArchiveVirtualLevelStatus& Status() const { return _archiveVirtualLevelStatus; }
    LevelType CurrentLevelType() const { return _currentPlayingLevelType; }
    int TotalBonusLevelCount() const { return _totalBonusLevelCount; }

    // A test switch nothing sets: it forces the level type and indices from the test fields.
    static constexpr bool IsDebugTestLevel = false;

    LevelType _testPlayingLevelType = LevelType::LevelNormal;
    int _testRealLevelIndex = 0;
    int _testBonusRealLevelIndex = 0;
    bool _shuffleLevels = false;
    int _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 0;
    bool _UseBonusLevel = false;
    int BONUS_LEVEL_PERIOD = DefaultBonusLevelPeriod;

private:
    int _CountTemplates(const std::string& folder) const;
    void _RebuildRealLevelIndexOrder(int totalRealLevelCount);
    void _StepOrder();
    int _NextBonusIndex() const;
    std::string _PathOf(const std::string& name) const;

    QVVirtualLevelFileNameInfo _fileNameInfo;
    ArchiveVirtualLevelOrder _archiveVirtualLevelOrder;
    ArchiveVirtualLevelStatus _archiveVirtualLevelStatus;
    int currentPlayingVirtualLevelIndex = 0;
    LevelType _currentPlayingLevelType = LevelType::LevelNormal;
    int _currentBonusRealLevelIndex = -1;
    int _totalBonusLevelCount = 0;
};

} // namespace game
