/*
 * Tracks progress through an ordered list of tasks: the index of the current one and a count
 * record for each task that has made progress. Game events arrive through AddTaskClearCount, are
 * checked against the task's static row and raise its count; when the current task reaches its
 * total, the index moves on by one. SetCurrentTaskComplete moves on without any event. Totals and
 * targets come from static data and are not saved, so whether a task is cleared is worked out
 * again on each query.
 */
#include "game/archive/ArchiveCityDataTask.h"

#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveStaticLookup.h"

namespace game {

namespace {

// A given (non-zero) target must equal the row's.
template <typename E> bool targetMatches(E given, E rowTarget) {
    // A zero argument passes for any row, even one that names a specific target.
    return static_cast<std::int32_t>(given) == 0 || given == rowTarget;
}

} // namespace

int ArchiveCityDataTask::GetTaskClearedCount(int taskIndex) const {
    const auto* info = _clearedTask.find(taskIndex);
    return info ? info->ClearedCount : 0;
}

// A task with no record or no static row is not cleared. With a TotalCount of 3, counts of 1 and 2
// give false and 3 gives true.
bool ArchiveCityDataTask::IsTaskCleared(int taskIndex) const {
    const auto* info = _clearedTask.find(taskIndex);
    if (!info) return false;
    const auto row = ArchiveStaticLookup::TaskOf(taskIndex);
    return row && info->ClearedCount >= row->TotalCount;
}

// With 10 tasks this needs at least 10 records, a current index of 9 or more, and a record for
// task 9 that has reached its total. Earlier tasks are not checked by count. A last task without a
// static row passes, unlike in IsTaskCleared, and an empty task list counts as all cleared.
bool ArchiveCityDataTask::IsAllTaskCleared() const {
    const int total = ArchiveStaticLookup::TotalTaskCount();
    if (total <= 0) return true;
    if (static_cast<int>(_clearedTask.size()) < total || _currentWorkingTaskIndex < total - 1) return false;
    const auto* last = _clearedTask.find(total - 1);
    if (!last) return false;
    const auto row = ArchiveStaticLookup::TaskOf(total - 1);
    return !row || last->ClearedCount >= row->TotalCount;
}

// Entry for events known by type: only the current task can take them, and the work is passed to
// the overload that takes an index. Once all tasks are cleared, events are ignored.
bool ArchiveCityDataTask::AddTaskClearCount(bool& needRefresh, QVTaskType::QVTask type, QVType param1,
                                            QVMenuType param2, QVStaffType param3,
                                            QVOrderAppServiceType param4, std::optional<int> param5Int,
                                            bool updateArchive) {
    using QVTask = QVTaskType::QVTask;
    needRefresh = false;
    if (IsAllTaskCleared()) return false;
    const auto row = ArchiveStaticLookup::TaskOf(_currentWorkingTaskIndex);
    if (!row) return false;
    // A permanent hire also counts for a task that asks for a temporary one, but not the other way
    // round.
    const bool permanentForTemporary =
        row->TaskType == QVTask::Task_HireStaffTemporarily && type == QVTask::Task_HireStaffPermanantly;
    if (type != row->TaskType && !permanentForTemporary) return false;
    return AddTaskClearCount(needRefresh, _currentWorkingTaskIndex, param1, param2, param3, param4, param5Int,
                             updateArchive);
}

bool ArchiveCityDataTask::AddTaskClearCount(bool& needRefresh, int taskIndex, QVType param1,
                                            QVMenuType param2, QVStaffType param3,
                                            QVOrderAppServiceType param4, std::optional<int> param5Int,
                                            bool updateArchive) {
    needRefresh = false;
    const auto row = ArchiveStaticLookup::TaskOf(taskIndex);
    if (!row) return false;
    if (!targetMatches(param1, row->TargetInteractableType) ||
        !targetMatches(param2, row->TargetRecipeType) || !targetMatches(param3, row->TargetStaffType) ||
        !targetMatches(param4, row->TargetOrderAppServiceType))
        return false;
    // Only a missing value skips this test. Unlike the targets above, a given 0 is compared too.
    if (param5Int && *param5Int != row->TargetInt) return false;

    if (auto* info = _clearedTask.find(taskIndex))
        ++info->ClearedCount;
    else
        _clearedTask.set(taskIndex, _QVClearedTaskInfo{taskIndex, 1});
    // needRefresh reports any counted event, while the return value is true only when the current
    // task is complete. For a total of 3, the second event gives true and false, the third true
    // and true.
    needRefresh = true;
    // This must follow the count above, which may be the one that completes the task. The index
    // moves at most one step per call.
    const bool cleared = IsTaskCleared(_currentWorkingTaskIndex);
    if (cleared) ++_currentWorkingTaskIndex;
    if (updateArchive) Save();
    return cleared;
}

// Stores CompletedCount over any progress made. The record is created if missing, because
// IsAllTaskCleared counts records as well as looking at the index.
bool ArchiveCityDataTask::SetCurrentTaskComplete(bool updateArchive) {
    if (auto* info = _clearedTask.find(_currentWorkingTaskIndex))
        info->ClearedCount = CompletedCount;
    else
        _clearedTask.set(_currentWorkingTaskIndex,
                         _QVClearedTaskInfo{_currentWorkingTaskIndex, CompletedCount});
    ++_currentWorkingTaskIndex;
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataTask::_OnClear() {
    _currentWorkingTaskIndex = 0;
    _clearedTask.clear();
}

bool ArchiveCityDataTask::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(_currentWorkingTaskIndex, r.readInt32());
    // 24 bytes is one saved entry: the key and five record fields, six 32-bit integers of 4 bytes
    // each.
    const int count = r.readCount(24);
    for (int i = 0; i < count && r.ok(); ++i) {
        const std::int32_t key = r.readInt32();
        _QVClearedTaskInfo info;
        r.store(info.TaskIndex, r.readInt32());
        r.store(info.ClearedCount, r.readInt32());
        r.store(info._reserved1, r.readInt32());
        r.store(info._reserved2, r.readInt32());
        r.store(info._reserved3, r.readInt32());
        // An entry cut short by a failed read is not stored; those read before it stay.
        if (!r.ok()) break;
        _clearedTask.set(key, info);
    }
    return true;
}

bool ArchiveCityDataTask::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeInt32(_currentWorkingTaskIndex);
    w.writeCount(_clearedTask.size());
    // The field order here must match the reads in _OnLoad, including the reserved words, which
    // are carried through unchanged.
    for (const auto& [key, info] : _clearedTask) {
        w.writeInt32(key);
        for (std::int32_t word :
             {info.TaskIndex, info.ClearedCount, info._reserved1, info._reserved2, info._reserved3})
            w.writeInt32(word);
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
