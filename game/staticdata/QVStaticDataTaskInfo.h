/*
 * Holds the quest chain as a vector of rows, together with a private index by task type. A row's
 * position in the vector is its task index, the number the saved progress is matched against.
 * InitializeData builds the index from the rows, so it has to run after _tasks is filled and again
 * after any change to it.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// One quest task of the chain; what each target means depends on the task type.
struct QVStaticTaskInfoData {
    QVTaskType::QVTask TaskType = QVTaskType::QVTask::None;
    std::int32_t TotalCount = 0;
    std::int32_t TargetInt = 0;
    QVInteractableType::QVType TargetInteractableType = QVInteractableType::QVType::None;
    QVInteractableType::QVMenuType TargetRecipeType = QVInteractableType::QVMenuType::None;
    bool TargetForBaking = true;
    DescriptorElement::QVStaffType TargetStaffType = DescriptorElement::QVStaffType::None;
    DescriptorElement::QVOrderAppServiceType TargetOrderAppServiceType =
        DescriptorElement::QVOrderAppServiceType::None;
    bool FindTotalyEmptyStorageOnPlaceStock = false;
    std::string OverrideDescription;
    bool ShowArrowIndicator = true;
    bool ShowPathToDestination = false;
    bool ShowTutorialHand = false;
    bool ShowCameraAtTarget = false;
};

// The quest task list, in the order a new store works through it.
class QVStaticDataTaskInfo : public QVStaticDataBase {
public:
    using QVStaticTaskInfoData = game::QVStaticTaskInfoData;
    using QVTask = QVTaskType::QVTask;

    std::vector<QVStaticTaskInfoData> _tasks;

    void InitializeData() override;

    int GetTotalTaskCount() const { return static_cast<int>(_tasks.size()); }
    bool IsValidTaskIndex(int taskIndex) const { return taskIndex >= 0 && taskIndex < GetTotalTaskCount(); }
    // Null for an index outside the list, -1 included. The pointer leads into _tasks, so it must
    // not be kept across a change to the vector.
    const QVStaticTaskInfoData* TaskOf(int taskIndex) const;
    // Gives -1 for a type with no row, and also for None, which is left out of the index.
    int FindFirstTask(QVTask taskType) const;

private:
    std::unordered_map<QVTask, int> _firstTaskIndex;
};

} // namespace game
