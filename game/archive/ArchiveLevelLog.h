/*
 * Holds three independent tables from level number to count, one for each outcome. The Add methods
 * raise the counts in memory, the getters read them, and the protected overrides clear, load and
 * save all three together. Adding does not save, so the caller must do so.
 */
#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// How often each level (quest task) was started, completed and failed.
class ArchiveLevelLog : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x327A30BA;

    // Adds to the running total instead of replacing it: 2 stored and a count of 3 give 5.
    void AddLevelStartLog(int virtualLevel, int count) { _levelLogStart[virtualLevel] += count; }
    void AddLevelCompleteSuccessLog(int virtualLevel, int count) {
        _levelLogCompleteSuccess[virtualLevel] += count;
    }
    void AddLevelCompleteFailLog(int virtualLevel, int count) {
        _levelLogCompleteFail[virtualLevel] += count;
    }
    int GetLevelStartLogCount(int virtualLevel) const;
    int GetLevelCompleteSuccessLogCount(int virtualLevel) const;
    int GetLevelCompleteFailLogCount(int virtualLevel) const;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    // Written at the head of the file and compared on loading; a mismatch rejects the file before
    // a table is read.
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _levelLogStart;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _levelLogCompleteSuccess;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _levelLogCompleteFail;
};

} // namespace game
