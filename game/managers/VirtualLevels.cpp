/*
 * Decides which level is played next and keeps progress in two save files: one holds the order of
 * real level indices, the other the position in it and the last cleared levels. Initialize comes
 * first; it counts the templates, loads both files and rebuilds an order that no longer fits. A
 * cleared level then goes through NotifyCurrentLevelCleared before MoveToNextVirtualLevel, because
 * the move reads the clear count that the notification raises. Real indices start at 0 and name
 * level files, while virtual indices count levels as they are played.
 */
#include "game/managers/VirtualLevels.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/UtilShuffler.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// The index after `index`. The indices come from files, and a well-formed file may hold the largest int:
// counting on from it stays there instead of overflowing.
int nextOf(int index) {
    return index < std::numeric_limits<int>::max() ? index + 1 : index;
}

} // namespace

bool VirtualLevels::QVVirtualLevelFileNameInfo::IsDataValid() const {
    return !ArchiveNameOrder.empty() && !ArchiveNameStatus.empty() && !LevelFolderName.empty() &&
           !LevelBonusFolderName.empty() && !LevelFileNamePrefix.empty();
}

void VirtualLevels::ArchiveVirtualLevelOrder::_OnClear() {
    totalUsedRealLevelCount = 0;
    realLevelIndexOrder.clear();
}

// Reads in the order _OnSave writes: signature, version, level count, list size, entries. Entries
// are appended, so the list must be empty on entry.
bool VirtualLevels::ArchiveVirtualLevelOrder::_OnLoad(BinaryReader& r) {
    if (r.readInt32() != SIGNATURE || r.readInt32() != VERSION || !r.ok()) return false;
    r.store(totalUsedRealLevelCount, r.readInt32());
    const int count = r.readCount(4);
    if (!r.ok()) return false;
    realLevelIndexOrder.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count && r.ok(); ++i)
        if (auto value = r.readInt32(); r.ok()) realLevelIndexOrder.push_back(value);
    return r.ok();
}

bool VirtualLevels::ArchiveVirtualLevelOrder::_OnSave(BinaryWriter& w) {
    w.writeInt32(SIGNATURE);
    w.writeInt32(VERSION);
    w.writeInt32(totalUsedRealLevelCount);
    w.writeCount(realLevelIndexOrder.size());
    for (std::int32_t index : realLevelIndexOrder)
        w.writeInt32(index);
    return true;
}

void VirtualLevels::ArchiveVirtualLevelStatus::_OnClear() {
    // -1 means nothing is cleared yet, so nextOf gives 0, the first level.
    lastClearedRealLevelIndex = -1;
    lastClearedVirtualLevelIndex = -1;
    currentIndexInLevelOrder = 0;
    lastClearedBonusRealLevelIndex = -1;
    levelClearCountAfterLastBonusLevel = 0;
    reserved1 = reserved2 = reserved3 = 0;
}

bool VirtualLevels::ArchiveVirtualLevelStatus::_OnLoad(BinaryReader& r) {
    if (r.readInt32() != SIGNATURE || r.readInt32() != VERSION || !r.ok()) return false;
    r.store(lastClearedRealLevelIndex, r.readInt32());
    r.store(lastClearedVirtualLevelIndex, r.readInt32());
    r.store(currentIndexInLevelOrder, r.readInt32());
    r.store(lastClearedBonusRealLevelIndex, r.readInt32());
    r.store(levelClearCountAfterLastBonusLevel, r.readInt32());
    r.store(reserved1, r.readInt32());
    r.store(reserved2, r.readInt32());
    r.store(reserved3, r.readInt32());
    return r.ok();
}

// Writes ten 32-bit integers in the order _OnLoad reads them; a field moved in one must move in
// the other.
bool VirtualLevels::ArchiveVirtualLevelStatus::_OnSave(BinaryWriter& w) {
    for (std::int32_t value : {SIGNATURE, VERSION, lastClearedRealLevelIndex, lastClearedVirtualLevelIndex,
                               currentIndexInLevelOrder, lastClearedBonusRealLevelIndex,
                               levelClearCountAfterLastBonusLevel, reserved1, reserved2, reserved3})
        w.writeInt32(value);
    return true;
}

// Finds the highest existing number by halving, which works only if the numbers run from 1 without
// a gap. With a maximum of 8 and 5 files, it finds 8 missing, 4 present, 6 missing and 5 present,
// and answers 5.
int VirtualLevels::CountByBisection(const std::function<bool(int)>& exists) {
    if (exists(MaxLevelNumber)) return MaxLevelNumber;
    int lo = 1;
    int hi = MaxLevelNumber;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (exists(mid))
            lo = mid;
        else
            hi = mid;
    }
    if (exists(hi)) return hi;
    // lo may still be an untested 1, so an empty folder ends up as 0 here.
    return exists(lo) ? lo : 0;
}

int VirtualLevels::_CountTemplates(const std::string& folder) const {
    engine::Resources& resources = engine::Resources::of(engine::Engine::current());
    const std::string prefix = folder + "/" + _fileNameInfo.LevelFileNamePrefix;
    return CountByBisection(
        [&](int number) { return resources.loadTemplate(prefix + std::to_string(number)) != nullptr; });
}

std::string VirtualLevels::_PathOf(const std::string& name) const {
    return AfxGlobal::GetArchivePathForSavingFile(name);
}

// Bonus levels go round in a circle: with 3 of them and index 2 cleared last, the next would be 3
// and becomes 0.
int VirtualLevels::_NextBonusIndex() const {
    const int next = nextOf(_archiveVirtualLevelStatus.lastClearedBonusRealLevelIndex);
    return next >= _totalBonusLevelCount ? 0 : next;
}

void VirtualLevels::Initialize() {
    const int normalCount = _CountTemplates(_fileNameInfo.LevelFolderName);
    _totalBonusLevelCount = _CountTemplates(_fileNameInfo.LevelBonusFolderName);
    ArchiveVirtualLevelStatus& status = _archiveVirtualLevelStatus;
    ArchiveVirtualLevelOrder& order = _archiveVirtualLevelOrder;
    status.Load(_PathOf(_fileNameInfo.ArchiveNameStatus));
    order.Load(_PathOf(_fileNameInfo.ArchiveNameOrder));

    // With a period of 5 a bonus is due once 4 normal levels are cleared. The count comes from the
    // saved status, so a due bonus survives a restart.
    const bool bonusDue =
        _UseBonusLevel && status.levelClearCountAfterLastBonusLevel >= BONUS_LEVEL_PERIOD - 1;
    _currentPlayingLevelType = bonusDue ? LevelType::LevelBonus : LevelType::LevelNormal;
    _currentBonusRealLevelIndex = _NextBonusIndex();
    currentPlayingVirtualLevelIndex = nextOf(status.lastClearedVirtualLevelIndex);

    if (IsDebugTestLevel) {
        status.Cleanup();
        order.Cleanup();
        _currentPlayingLevelType = _testPlayingLevelType;
        _currentBonusRealLevelIndex = _testBonusRealLevelIndex;
        // One below the test index, so that the rebuild after this block starts its list at the
        // test level if that level exists.
        status.lastClearedRealLevelIndex = _testRealLevelIndex - 1;
        status.lastClearedVirtualLevelIndex = _testRealLevelIndex - 1;
    }

    const int orderSize = static_cast<int>(order.realLevelIndexOrder.size());
    // The saved order is kept unless it is empty, used up, or made for another level count while
    // some levels are uncleared. With index 9 cleared last and the count grown from 10 to 12, 10
    // is below 12 and the counts differ, so the new levels are queued.
    const bool notAllCleared = nextOf(status.lastClearedRealLevelIndex) < normalCount;
    if (orderSize == 0 || status.currentIndexInLevelOrder >= orderSize ||
        (notAllCleared && normalCount != order.totalUsedRealLevelCount))
        _RebuildRealLevelIndexOrder(normalCount);
}

// Until the last real level is cleared, the order is the uncleared levels in sequence. Afterwards
// it is the levels past the excluded first ones, shuffled if asked, and it stays empty if there
// are no more levels than are excluded.
void VirtualLevels::_RebuildRealLevelIndexOrder(int totalRealLevelCount) {
    std::vector<std::int32_t>& list = _archiveVirtualLevelOrder.realLevelIndexOrder;
    list.clear();
    const int lastCleared = _archiveVirtualLevelStatus.lastClearedRealLevelIndex;
    if (lastCleared < totalRealLevelCount - 1) {
        // A file's index below -1 names no level: the order starts at the first one, not billions before.
        for (int i = std::max(nextOf(lastCleared), 0); i < totalRealLevelCount; ++i)
            list.push_back(i);
    } else {
        for (int i = _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING; i < totalRealLevelCount; ++i)
            list.push_back(i);
        if (_shuffleLevels) {
            const int n = totalRealLevelCount;
            // Fewer swaps per level as the count grows: 100 levels get 500, 400 get 1200 and 2000
            // get 2000.
            const int swaps = n <= 100 ? 5 * n : n <= 300 ? 4 * n : n <= 600 ? 3 * n : n <= 1000 ? 2 * n : n;
            UtilShuffler::ShuffleList(list, swaps);
        }
    }
    _archiveVirtualLevelOrder.totalUsedRealLevelCount = totalRealLevelCount;
    // A position in the old list means nothing in the new one, so it is reset and both files are
    // saved.
    _archiveVirtualLevelStatus.currentIndexInLevelOrder = 0;
    _archiveVirtualLevelOrder.Save();
    _archiveVirtualLevelStatus.Save();
}

int VirtualLevels::GetCurrentRealLevelIndex() const {
    const auto& list = _archiveVirtualLevelOrder.realLevelIndexOrder;
    const int position = _archiveVirtualLevelStatus.currentIndexInLevelOrder;
    if (position < 0 || position >= static_cast<int>(list.size())) return -1;
    return list[static_cast<std::size_t>(position)];
}

// File numbers start at 1 and indices at 0, so real index 0 gives the name ending in 1. The path
// is empty when the order has no current level.
std::string VirtualLevels::GetPathOfCurrentPlayingLevel() const {
    const std::string& prefix = _fileNameInfo.LevelFileNamePrefix;
    if (_currentPlayingLevelType == LevelType::LevelBonus)
        return _fileNameInfo.LevelBonusFolderName + "/" + prefix +
               std::to_string(nextOf(_currentBonusRealLevelIndex));
    if (_currentPlayingLevelType != LevelType::LevelNormal) return {};
    const int real = GetCurrentRealLevelIndex();
    if (real < 0) return {};
    return _fileNameInfo.LevelFolderName + "/" + prefix + std::to_string(nextOf(real));
}

// Takes off the bonus slots reached so far. With a period of 5, virtual index 4 is the first bonus
// slot: 5 / 5 = 1 leaves 3, and index 5 leaves 4.
int VirtualLevels::GetCurrentVirtualLevelIndexOfNormal() const {
    const int v = currentPlayingVirtualLevelIndex;
    if (_UseBonusLevel && BONUS_LEVEL_PERIOD > 0) return v - nextOf(v) / BONUS_LEVEL_PERIOD;
    return v;
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfBonus() const {
    const int v = currentPlayingVirtualLevelIndex;
    if (_UseBonusLevel && BONUS_LEVEL_PERIOD > 0) return nextOf(v) / BONUS_LEVEL_PERIOD;
    return v;
}

void VirtualLevels::NotifyCurrentLevelCleared() {
    ArchiveVirtualLevelStatus& status = _archiveVirtualLevelStatus;
    if (_currentPlayingLevelType == LevelType::LevelBonus) {
        status.lastClearedBonusRealLevelIndex = _currentBonusRealLevelIndex;
        status.levelClearCountAfterLastBonusLevel = 0;
        status.Save();
        return;
    }
    const int real = GetCurrentRealLevelIndex();
    if (real < 0) return;
    // A reused level can have a lower index than the highest one cleared; taking the maximum keeps
    // old levels from counting as uncleared again.
    status.lastClearedRealLevelIndex = std::max(status.lastClearedRealLevelIndex, real);
    status.lastClearedVirtualLevelIndex = currentPlayingVirtualLevelIndex;
    status.levelClearCountAfterLastBonusLevel = nextOf(status.levelClearCountAfterLastBonusLevel);
    status.Save();
}

void VirtualLevels::_StepOrder() {
    ArchiveVirtualLevelStatus& status = _archiveVirtualLevelStatus;
    const int next = nextOf(status.currentIndexInLevelOrder);
    if (next < static_cast<int>(_archiveVirtualLevelOrder.realLevelIndexOrder.size())) {
        status.currentIndexInLevelOrder = next;
        status.Save();
        return;
    }
    // Reuses the level count stored with the old order; templates are counted only in Initialize.
    _RebuildRealLevelIndexOrder(_archiveVirtualLevelOrder.totalUsedRealLevelCount);
}

void VirtualLevels::MoveToNextVirtualLevel() {
    if (_currentPlayingLevelType == LevelType::LevelNormal && _UseBonusLevel) {
        if (_archiveVirtualLevelStatus.levelClearCountAfterLastBonusLevel < BONUS_LEVEL_PERIOD - 1) {
            _StepOrder();
        } else {
            // Entering a bonus does not step the order: its position stays on the level just
            // cleared, and the branch below steps it when the bonus ends.
            _currentPlayingLevelType = LevelType::LevelBonus;
            _currentBonusRealLevelIndex = _NextBonusIndex();
        }
    } else {
        _StepOrder();
        _currentPlayingLevelType = LevelType::LevelNormal;
    }
    currentPlayingVirtualLevelIndex = nextOf(currentPlayingVirtualLevelIndex);
}

// Drops the order but not the progress in the status file, from which the next Initialize rebuilds
// the empty list.
void VirtualLevels::Cleanup() {
    _archiveVirtualLevelOrder.Cleanup();
    _archiveVirtualLevelOrder.Save();
}

void VirtualLevels::CleanupForEaseUserData() {
    _archiveVirtualLevelOrder.Cleanup();
    _archiveVirtualLevelStatus.Cleanup();
    _archiveVirtualLevelOrder.Save();
    _archiveVirtualLevelStatus.Save();
}

} // namespace game
