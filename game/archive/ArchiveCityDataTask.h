#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <optional>

namespace game {

// The player's progress through the static quest task list: the task being worked on and a progress
// count per task index. Only the current task is ever counted, and the index only grows.
class ArchiveCityDataTask : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVOrderAppServiceType = DescriptorElement::QVOrderAppServiceType;

    static constexpr std::int32_t Signature = 0x0010C021;
    // The count a task gets when it is completed outright.
    static constexpr std::int32_t CompletedCount = 999999;

    struct _QVClearedTaskInfo {
        std::int32_t TaskIndex = 0;
        std::int32_t ClearedCount = 0;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
    };

    int GetCurrentWorkingTaskIndex() const { return _currentWorkingTaskIndex; }
    int GetTaskClearedCount(int taskIndex) const;
    bool IsTaskCleared(int taskIndex) const;
    bool IsAllTaskCleared() const;

    // Counts one step of the current task when the report matches its type (a permanent hire also counts
    // for a temporary-hire task) and its targets; true when the current task became cleared. A target of 0
    // (or no `param5Int`) matches any.
    bool AddTaskClearCount(bool& needRefresh, QVTaskType::QVTask type, QVType param1, QVMenuType param2,
                           QVStaffType param3, QVOrderAppServiceType param4, std::optional<int> param5Int,
                           bool updateArchive);
    bool AddTaskClearCount(bool& needRefresh, int taskIndex, QVType param1, QVMenuType param2,
                           QVStaffType param3, QVOrderAppServiceType param4, std::optional<int> param5Int,
                           bool updateArchive);
    // Marks the current task done and moves on; always true.
    bool SetCurrentTaskComplete(bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::int32_t _currentWorkingTaskIndex = 0;
    engine::OrderedDictionary<std::int32_t, _QVClearedTaskInfo> _clearedTask;
};

} // namespace game
