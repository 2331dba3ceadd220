// The player's own answers to the quest chain: the look and move tutorials driven by real input, the
// direction line to a task's object and the exit button's hand after the first checkout and pizza steps.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/config/Define.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"
#include "game/ui/tutorial/QVPfUITutorialDirectionToTarget.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <cmath>

namespace game {

using namespace playerwork;

namespace {

using QVTask = QVTaskType::QVTask;
using QVType = QVInteractableType::QVType;

// The input tutorial ends after this long or once the input reaches its sum.
constexpr float kInputTutorialSeconds = 5.0f;
// The sums add up the size of each change whatever its direction, so turning 50 one way and 30
// back reaches 80 just as one long sweep does.
constexpr float kRotateYawSum = 80.0f;
constexpr float kRotateHeightSum = 15.0f;
// The stick adds up to 2 a frame (both axes): the move sum depends on the frame rate.
constexpr float kMoveSum = 40.0f;
// The direction line is offered for the first three qualifying tasks.
constexpr int kDirectionLineShowings = 2;
constexpr float kDirectionLineMinDistance = 5.0f;

// Gives null when the managers or the pool are missing, so callers test the dialog before they
// call ShowTutorial on it.
template <class T> T* CreateTutorialDialog(QVObjectPoolItemType type) {
    ObjectPoolManager* pool = Pool();
    return pool ? pool->CreateObject<T>(type, nullptr) : nullptr;
}

// The tutorials use this only for differences against a start time taken from the same clock.
float Now(const engine::Engine& e) {
    return static_cast<float>(e.time().time);
}

// Needs the city save for the index of the task being worked on and the static task table for its
// row. Null comes back when either is missing, so callers test the row before reading its type.
const QVStaticTaskInfoData* CurrentTaskRow() {
    ArchiveCityDataWrapper* city = CityData();
    QVStaticData* data = QVStaticData::Instance();
    if (!city || !data || !data->TaskInfo) return nullptr;
    return data->TaskInfo->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
}

} // namespace

// ---- the input tutorials ----

engine::Routine QVPfCharacterPlayer::CoroutineTryToStartTutorialForTask(QVTaskType::QVTask taskType) {
    // With this switch on, the routine ends before a dialog is made, so no completion is reported
    // from here either.
    if (Define::DebugMakeCreatives()) co_return;
    QVTaskMyGameMain* task = ParentTask();
    // The player may be destroyed while the routine is suspended. This reference is tested after
    // each resume, before any member is read again.
    engine::Ref<QVPfCharacterPlayer> self(this);
    // The dialog receives this callback and the routine itself does not call it: closing the
    // dialog below is separate from completing the task. It holds a Ref instead of a bare pointer
    // because the task may be gone by the time it runs.
    auto report = [task = engine::Ref<QVTaskMyGameMain>(task), taskType] {
        if (task) task->UserTask_ProcessComplete(taskType);
    };
    if (taskType == QVTask::Task_TutorialRotate) {
        auto* dialog = CreateTutorialDialog<QVPfUITutorialInputControlRotate>(
            QVObjectPoolItemType::QVPfUITutorialInputControlRotate);
        if (!dialog || !dialog->ShowTutorial(true, report)) co_return;
        // The dialog can disappear on its own while the loop waits, so it is held by a reference
        // and tested before it is destroyed.
        engine::Ref<QVPfUITutorialDialogBase> shown(dialog);
        const float start = Now(engine());
        // The current look targets are the baseline, so whatever angle the player already had
        // counts for nothing. Starting at 200 and moving to 203 adds 3.
        float yaw = _targetRotateH, height = _targetCameraLootAtPos;
        float yawSum = 0.0f, heightSum = 0.0f;
        // Whichever comes first ends the loop: enough yaw, enough height or the time limit. A
        // player who looks only sideways still finishes, and one who does nothing is released
        // after five seconds.
        while (self && yawSum < kRotateYawSum && heightSum < kRotateHeightSum &&
               Now(engine()) - start < kInputTutorialSeconds) {
            co_await engine::NextFrame{};
            if (!self) co_return;
            yawSum += std::fabs(_targetRotateH - yaw);
            heightSum += std::fabs(_targetCameraLootAtPos - height);
            // The previous values move along each frame so that only that frame's step is added. A
            // yaw going 10, 14, 11 adds 4 and then 3, which makes 7, while the distance from the
            // start would be just 1.
            yaw = _targetRotateH;
            height = _targetCameraLootAtPos;
        }
        if (shown) shown->DestroySelf();
        co_return;
    }
    // Task types other than rotate and move have no input tutorial and end here without a dialog.
    if (taskType != QVTask::Task_TutorialMove) co_return;
    auto* dialog = CreateTutorialDialog<QVPfUITutorialInputControlMove>(
        QVObjectPoolItemType::QVPfUITutorialInputControlMove);
    if (!dialog || !dialog->ShowTutorial(true, report)) co_return;
    engine::Ref<QVPfUITutorialDialogBase> shown(dialog);
    const float start = Now(engine());
    float sum = 0.0f;
    // A stick that reads 1 on a single axis needs 40 frames, about two thirds of a second at 60
    // frames a second. Pushed halfway it needs 80.
    while (self && sum < kMoveSum && Now(engine()) - start < kInputTutorialSeconds) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        // The stick's reading is added, not the distance walked, so a player pushing against a
        // wall still makes progress.
        const glm::vec2 stick = _ReadJoystick();
        sum += std::fabs(stick.x) + std::fabs(stick.y);
    }
    if (shown) shown->DestroySelf();
}

// The look tutorial measured on the simulator's own rotation axes rather than on the look targets.
engine::Routine QVPfCharacterPlayer::_CoroutineTutorialRotateByAxes() {
    auto* dialog = CreateTutorialDialog<QVPfUITutorialInputControlRotate>(
        QVObjectPoolItemType::QVPfUITutorialInputControlRotate);
    QVTaskMyGameMain* task = ParentTask();
    auto report = [task = engine::Ref<QVTaskMyGameMain>(task)] {
        if (task) task->UserTask_ProcessComplete(QVTask::Task_TutorialRotate);
    };
    if (!dialog || !dialog->ShowTutorial(true, report)) co_return;
    engine::Ref<QVPfUITutorialDialogBase> shown(dialog);
    engine::Ref<QVPfCharacterPlayer> self(this);
    const float start = Now(engine());
    float yawSum = 0.0f, heightSum = 0.0f;
    while (self && yawSum < kRotateYawSum && heightSum < kRotateHeightSum &&
           Now(engine()) - start < kInputTutorialSeconds) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        // The axis readings are added as they are, with no previous value subtracted, so an axis
        // held steady keeps counting. Without a simulator both sums stay at 0 and only the time
        // limit ends the tutorial.
        if (QVPfUIInputHandlerSimulator* sim = _inputSimulator.get()) {
            yawSum += std::fabs(sim->GetRotationAxisHorizontal());
            heightSum += std::fabs(sim->GetRotationAxisVertical());
        }
    }
    if (shown) shown->DestroySelf();
}

// While the quest asks to throw away an empty box, the view turns once toward the nearest player trash can.
engine::Routine QVPfCharacterPlayer::_CoroutineTurnToNearestTrashCanForTask() {
    const QVStaticTaskInfoData* row = CurrentTaskRow();
    QVGameManagerStock* stock = Stock();
    // The row is read once, at the start. A quest that changes during the turn does not stop the
    // routine.
    if (!row || row->TaskType != QVTask::Task_TrashEmptyContainerBox || !stock) co_return;
    QVPfTrashCanBase* can = stock->FindNearestTrashCan(GetPosition(), true, false);
    // The view aims at the can's staff working point. A can without one is treated like no can at
    // all, and the camera stays where it is.
    engine::Transform* point = can ? can->GetStaffWorkingPoint() : nullptr;
    if (!point) co_return;
    TryToShowCameraAtTarget(point);
    engine::Ref<QVPfCharacterPlayer> self(this);
    // Waits frame by frame for as long as the simulated input flag is set, and ends at once if the
    // camera call left it unset.
    while (self && _simulateInputFlag)
        co_await engine::NextFrame{};
}

// ---- task start and completion ----

void QVPfCharacterPlayer::NotifyUserTaskStart(int /*index*/, const QVStaticTaskInfoData* row) {
    if (!row || !Managers::HasInstance()) return;
    const QVTask type = row->TaskType;
    // These three types are the ones that have an object to point at. NotifyUserTaskComplete lists
    // the same three to remove the line, so a type added here has to be added there too.
    if (type != QVTask::Task_ConstructStore && type != QVTask::Task_PickUpContainerBox &&
        type != QVTask::Task_PlaceStockOnShelf)
        return;
    // Counts 0, 1 and 2 pass and 3 stops the line. The count grows when such a task completes, not
    // when the line appears, so a task that was started but not finished uses up no showing.
    if (TutorialCount(QVTutorialID::AimDirectionLineToTarget) > kDirectionLineShowings) return;
    QVPfInteractableObjectBase* target = nullptr;
    engine::Transform* point = nullptr;
    // Each branch leaves target null when its search finds nothing, since dynamic_cast of a null
    // pointer gives null. No line is then drawn.
    if (type == QVTask::Task_PlaceStockOnShelf) {
        if (QVGameManagerStock* stock = Stock())
            target = dynamic_cast<QVPfInteractableObjectBase*>(stock->FindMachineToFillWith(
                QVInteractableType::QVCookingStatus::Raw, row->TargetInteractableType,
                row->FindTotalyEmptyStorageOnPlaceStock));
    } else if (type == QVTask::Task_PickUpContainerBox) {
        if (QVGameManagerStock* stock = Stock())
            target = stock->FindContainerBoxWith(row->TargetInteractableType);
    } else {
        QVTaskMyGameMain* task = ParentTask();
        IQVPfStoreConstructionSiteBuildSign* sign = task ? task->GetConstructSiteBuildSign() : nullptr;
        target = dynamic_cast<QVPfInteractableObjectBase*>(sign);
        // A sign that is a component but not an interactable object has no centre point to ask
        // for, so its own transform serves as the end of the line and target stays null.
        if (auto* signPoint = dynamic_cast<engine::Component*>(sign); signPoint && !target)
            point = &signPoint->transform();
    }
    // An interactable target's centre point takes precedence over a point found earlier.
    if (target) point = target->GetCenterPoint();
    if (point) _TryToCreateTutorialDirectionToTarget(target, point);
}

void QVPfCharacterPlayer::NotifyUserTaskComplete(int /*index*/, const QVStaticTaskInfoData* row) {
    if (!row) return;
    switch (row->TaskType) {
    case QVTask::Task_ConstructStore:
    case QVTask::Task_PickUpContainerBox:
    case QVTask::Task_PlaceStockOnShelf:
        // The line is removed even without the managers; only the counting depends on them. The
        // count also grows when no line could be shown for the task.
        _TryToClearTutorialDirectionToTarget();
        if (Managers::HasInstance()) CountTutorial(QVTutorialID::AimDirectionLineToTarget);
        break;
    case QVTask::Task_CheckoutCustomer:
        // The call that shows the hand comes last because it has an effect: it must not run once
        // the tutorial has been counted. Counting follows only a hand that was really shown, so a
        // failed attempt is tried again at the next checkout.
        if (Managers::HasInstance() && TutorialCount(QVTutorialID::LeaveCounter) <= 0 &&
            TryToShowTutorialForLeaveFacility())
            CountTutorial(QVTutorialID::LeaveCounter);
        break;
    case QVTask::Task_PreparePizza:
        if (Managers::HasInstance() && TutorialCount(QVTutorialID::LeavePizzaStation) <= 0 &&
            TryToShowTutorialForLeaveFacility())
            CountTutorial(QVTutorialID::LeavePizzaStation);
        break;
    case QVTask::Task_SlicePizza:
        // The exit hand waits until the slicing tutorial has been counted at least twice: a count
        // of 1 is refused and 2 passes.
        if (Managers::HasInstance() && TutorialCount(QVTutorialID::Machine_Pizza_Slice) > 1 &&
            TutorialCount(QVTutorialID::LeavePizzaOven) <= 0 && TryToShowTutorialForLeaveFacility())
            CountTutorial(QVTutorialID::LeavePizzaOven);
        break;
    default:
        break;
    }
}

// Returns false when there is no exit query or it is of another type, which leaves the callers'
// tutorial counts unchanged.
bool QVPfCharacterPlayer::TryToShowTutorialForLeaveFacility() {
    auto* exit = dynamic_cast<IQVPfUIQueryExitFacility*>(_uiQueryExitFacility.get());
    return exit && exit->TryToShowTutorialHandClick();
}

// ---- the direction line ----

void QVPfCharacterPlayer::_TryToCreateTutorialDirectionToTarget(QVPfInteractableObjectBase* target,
                                                                engine::Transform* point) {
    // One line exists at a time. While one is stored, a further request is ignored and the old
    // line keeps its target.
    if (_tutorialDirectionToTarget || !point) return;
    ObjectPoolManager* pool = Pool();
    auto* line = pool ? pool->PopupObject<QVPfUITutorialDirectionToTarget>(
                            QVObjectPoolItemType::QVPfUITutorialDirectionToTarget, &transform())
                      : nullptr;
    if (!line) return;
    _tutorialDirectionToTarget = engine::Ref<engine::Component>(line);
    // The line runs from the player's waist point to the given point. The target may be null here,
    // as with a build sign that is only a component.
    line->ShowLineToTarget(target, GetBodyWaistPoint(), point, kDirectionLineMinDistance);
}

// The stored reference is emptied whether or not the cast succeeds, because the create step
// refuses to make a new line while it is set. Calling this with no line does nothing.
void QVPfCharacterPlayer::_TryToClearTutorialDirectionToTarget() {
    if (auto* line = dynamic_cast<IQVPfUITutorialDirectionToTarget*>(_tutorialDirectionToTarget.get()))
        line->DestroySelf();
    _tutorialDirectionToTarget = {};
}

} // namespace game
