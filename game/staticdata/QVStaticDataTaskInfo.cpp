/*
 * Answers lookups over the quest task list, through an index from task type to first row and
 * bounds-checked access by position.
 */
#include "game/staticdata/QVStaticDataTaskInfo.h"

namespace game {

void QVStaticDataTaskInfo::InitializeData() {
    _firstTaskIndex.clear();
    for (int i = 0; i < GetTotalTaskCount(); ++i) {
        const QVTask type = _tasks[static_cast<std::size_t>(i)].TaskType;
        // try_emplace keeps an existing entry, so a type at rows 2 and 7 stays indexed as 2.
        if (type != QVTask::None) _firstTaskIndex.try_emplace(type, i);
    }
}

const QVStaticTaskInfoData* QVStaticDataTaskInfo::TaskOf(int taskIndex) const {
    return IsValidTaskIndex(taskIndex) ? &_tasks[static_cast<std::size_t>(taskIndex)] : nullptr;
}

int QVStaticDataTaskInfo::FindFirstTask(QVTask taskType) const {
    const auto it = _firstTaskIndex.find(taskType);
    return it == _firstTaskIndex.end() ? -1 : it->second;
}

} // namespace game
