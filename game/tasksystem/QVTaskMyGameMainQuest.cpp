// The quest chain: reports from every actor advance the current task of the city save; completed tasks
// further on are skipped, each task is logged once per installation and the player is guided to the next
// target. Also the construction site shown until the store is built and the two first-run screens.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/analytics/AnalyticsWrapper.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfMenuTag.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreConstructionSite.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVLevelMapMyGame.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/targetindicator/QVPfUITargetIndicator.h"
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

using QVTask = QVTaskType::QVTask;
using QVType = QVInteractableType::QVType;

constexpr float kIntroductionDelaySeconds = 1.25f;
constexpr float kStoreShowUpSeconds = 2.0f;
constexpr float kBoxIndicatorLift = 0.3f;

ObjectPoolManager* Pool() {
    Managers* holder = Managers::HasInstance() ? Managers::Instance() : nullptr;
    return holder ? holder->ObjectPool() : nullptr;
}

QVGameManagerStock* Stock() {
    QVGameManager* manager = services::GameManager();
    return manager ? manager->Stock() : nullptr;
}

// Null when the tables are not loaded. Callers treat that as no task, and _TryToSkipCompletedTask
// ends its loop on it.
const QVStaticTaskInfoData* TaskRow(int index) {
    QVStaticData* tables = QVStaticData::Instance();
    return tables && tables->TaskInfo ? tables->TaskInfo->TaskOf(index) : nullptr;
}

// Without an archive the count is 0, so a tutorial then reads as not yet shown.
int TutorialShownCount(QVTutorialID::TutorialID id) {
    ArchiveManager* archive = services::Archive();
    return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(id) : 0;
}

void CountTutorialShown(QVTutorialID::TutorialID id) {
    if (ArchiveManager* archive = services::Archive())
        archive->Tutorial().AddTutorialShowCountForTutorialID(id, 1, true);
}

QVPfStore* StoreOf(IQVPfCity* city) {
    auto* pfCity = dynamic_cast<QVPfCity*>(city);
    return pfCity ? pfCity->GetStore() : nullptr;
}

// Null for an empty reference as well as for an object of another type, so callers need only one
// test.
template <class T> T* As(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<T*>(ref.get());
}

// For objects the task keeps a reference to; with no pool the result is null and the caller goes
// without the object.
template <class T> T* PopFromPool(QVObjectPoolItemType type, engine::Transform* parent) {
    ObjectPoolManager* pool = Pool();
    return pool ? pool->PopupObject<T>(type, parent) : nullptr;
}

// Objects that remove themselves when done are made afresh from their pool template.
template <class T> T* CreateFromPoolTemplate(QVObjectPoolItemType type) {
    ObjectPoolManager* pool = Pool();
    return pool ? pool->CreateObject<T>(type, nullptr) : nullptr;
}

// Reaches the transform behind an interface pointer by casting across to the component; null in
// gives null out.
template <class T> engine::Transform* TransformOf(T* object) {
    auto* component = dynamic_cast<engine::Component*>(object);
    return component ? &component->transform() : nullptr;
}

// Where the indicator of a task leads: a point, its arrow direction, an offset and whether the hand goes to
// the phone button.
struct IndicatorTarget {
    // A null point means nothing in the store to point at. A task normally sets either this or the
    // phone flag, and one that sets neither shows no guidance.
    engine::Transform* point = nullptr;
    QVDirectionType::QVDirection direction = QVDirectionType::QVDirection::Down;
    glm::vec3 offset{0.0f};
    bool phone = false;

    // Null leaves the target as it was. Callers can therefore pass the result of a find or cast
    // directly, and a failed search ends in "no arrow".
    void aimAt(QVPfInteractableObjectBase* object) {
        if (!object) return;
        point = object->GetIndicatorPoint();
        direction = object->GetIndicatorDirection();
    }
};

bool HasStocksRecordOf(ArchiveCityDataWrapper& cityData, QVType type) {
    // Walks all saved records and stops at the first match; empty records are passed over.
    for (const auto& [id, record] : cityData.StockEtc().GetAllStocks())
        if (record && record->SelfType == type) return true;
    return false;
}

// Furniture or machinery the player already has counts for the placing and ordering tasks.
bool HasFurnitureFor(ArchiveCityDataWrapper& cityData, QVType type) {
    // Group objects need two in the save: one does not complete the task, the second does. The
    // type itself is not compared, only the total.
    if (QVInteractableType::IsInteractableKindGroupObject(type))
        return cityData.StockGroupObjects().GetAllGroupObjectsCount() >= 2;
    // Machines are counted in the running store through the stock manager, unlike the other kinds,
    // which are read from the save. With no stock manager the answer is no.
    if (QVInteractableType::IsInteractableKindMachine(type)) {
        QVGameManagerStock* stock = Stock();
        return stock && stock->MachineCountOf(type) > 0;
    }
    if (QVInteractableType::IsInteractableKindStorageRack(type)) return HasStocksRecordOf(cityData, type);
    // Any other kind counts as not owned, so its task is not skipped.
    return false;
}

} // namespace

// ---- reports -----------------------------------------------------------------------------------------

void QVTaskMyGameMain::UserTask_ProcessComplete(QVTaskType::QVTask type, QVInteractableType::QVType param1,
                                                QVInteractableType::QVMenuType param2,
                                                DescriptorElement::QVStaffType param3,
                                                DescriptorElement::QVOrderAppServiceType param4,
                                                std::optional<int> param5Int) {
    // Entry point for reports. A report can end in three ways: it does not count and nothing
    // changes, it raises the count of the current task, or it completes the task and the chain
    // moves on.
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return;
    ArchiveCityDataTask& tasks = cityData->Task();
    // Read before the report is added, because completing the task moves the current index. The
    // completion hook and log below still need the old one.
    const int index = tasks.GetCurrentWorkingTaskIndex();
    bool counted = false;
    const bool completed =
        tasks.AddTaskClearCount(counted, type, param1, param2, param3, param4, param5Int, true);
    // Leaves the display alone when the report was not for the current task.
    if (!counted) return;
    if (_parentLevel) _parentLevel->UINextTask_ShowTaskCompleteEffect();
    if (completed) {
        _OnUserTaskComplete(index);
        _LevelLog_LeaveComplete(index);
        // Tasks already fulfilled are passed before the next one is announced, so the player is
        // never sent to do something that is done.
        if (!tasks.IsAllTaskCleared()) _TryToSkipCompletedTask();
        // Catches both ends of the chain: the last task was completed by this report, or skipping
        // ran through to the end. In the second case the guidance was hidden already, and hiding
        // again finds only empty references.
        if (tasks.IsAllTaskCleared()) {
            _HideTaskGuidance();
            return;
        }
        // Read again after skipping; it may lie several tasks beyond the old index.
        const int next = tasks.GetCurrentWorkingTaskIndex();
        _OnUserTaskStart(next);
        _LevelLog_LeaveStart(next);
        IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr;
        if (IQVPfUINextTask* panel = hud ? hud->NextTask() : nullptr) panel->SetCurrentTaskIndex(next);
    } else if (_parentLevel) {
        // The task goes on, for example at 1 of 3, so only the numbers in the panel need to
        // change.
        _parentLevel->UINextTask_RefreshUI();
    }
    // Runs after partial progress as well, which removes the arrow and line of a task with several
    // repetitions after the first. The indicator has to come before the path, because the trash
    // task's path search turns the arrow created here.
    _TryToShowCurrentTaskIndicator(tasks.GetCurrentWorkingTaskIndex());
    _TryToShowCurrentTaskPathToDestination(tasks.GetCurrentWorkingTaskIndex());
}

// Returns true if a task was skipped or if no task is left, even when this call skipped none.
bool QVTaskMyGameMain::_TryToSkipCompletedTask() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return false;
    ArchiveCityDataTask& tasks = cityData->Task();
    bool skipped = false;
    // Example: the current task is 5, with 5 and 6 already fulfilled and 7 open. The loop starts
    // and completes 5, then 6, stops at 7 and returns true. It also stops when the table has no
    // row for the index.
    while (TaskRow(tasks.GetCurrentWorkingTaskIndex()) &&
           _IsTaskCompleteForSkipping(tasks.GetCurrentWorkingTaskIndex())) {
        const int index = tasks.GetCurrentWorkingTaskIndex();
        // A skipped task passes through the same hooks and logs as a played one, in the same
        // order, so the logged levels have no gaps.
        _OnUserTaskStart(index);
        _LevelLog_LeaveStart(index);
        _OnUserTaskComplete(index);
        _LevelLog_LeaveComplete(index);
        // Moves the chain on. The index is read anew in the loop condition, so without this step
        // the same task would be tested forever.
        tasks.SetCurrentTaskComplete(true);
        skipped = true;
    }
    if (tasks.IsAllTaskCleared()) {
        _HideTaskGuidance();
        return true;
    }
    return skipped;
}

// Presents the current task without a report, with the same steps in the same order as after a
// completion. Repeating it does not log the level start twice, because _LevelLog_LeaveStart keeps
// its own count.
void QVTaskMyGameMain::_TryToShowNextTaskUI() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData || !_parentLevel) return;
    ArchiveCityDataTask& tasks = cityData->Task();
    if (tasks.IsAllTaskCleared()) {
        _parentLevel->UINextTask_Show(false);
        return;
    }
    const int index = tasks.GetCurrentWorkingTaskIndex();
    _parentLevel->UINextTask_Show(true);
    IQVPfUIMenuPlayingStore* hud = _parentLevel->HUD();
    if (IQVPfUINextTask* panel = hud ? hud->NextTask() : nullptr) panel->SetCurrentTaskIndex(index);
    _OnUserTaskStart(index);
    _LevelLog_LeaveStart(index);
    _TryToShowCurrentTaskIndicator(index);
    _TryToShowCurrentTaskPathToDestination(index);
}

// Clears everything that leads the player: panel, arrows, hand and floor line. The panel needs the
// parent level; the rest is removed without it.
void QVTaskMyGameMain::_HideTaskGuidance() {
    if (_parentLevel) _parentLevel->UINextTask_Show(false);
    _ClearTaskIndicators();
    _ClearPreviousTaskPathToDestination();
}

// The completion tests used when skipping; a type not listed never counts as done there.
bool QVTaskMyGameMain::_IsTaskCompleteForSkipping(int index) const {
    // Judges by the state of the save and the store, not by the task's own count. A missing row or
    // save counts as not complete, which leaves the chain where it is.
    const QVStaticTaskInfoData* row = TaskRow(index);
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!row || !cityData) return false;
    ArchiveCityDataGlobal& global = cityData->GlobalData();
    ArchiveCityDataStaff& staff = cityData->Staff();
    using Service = DescriptorElement::QVStoreServiceType;
    switch (row->TaskType) {
    case QVTask::Task_ConstructStore: {
        QVPfStore* store = StoreOf(City());
        // There is no saved flag involved: the task is done once the store can be seen.
        return store && store->IsStoreVisible();
    }
    case QVTask::Task_PickUpContainerBox:
        // These actions leave no lasting state in the save to check, so the tutorial count stands
        // in as proof that the player has done them.
        return TutorialShownCount(QVTutorialID::PickUpContainerBox) >= 1;
    case QVTask::Task_OpenContainerBox:
        return TutorialShownCount(QVTutorialID::OpenContainerBox) >= 1;
    case QVTask::Task_OpenStore:
        return global.IsStoreOpened();
    case QVTask::Task_PlaceFurniture:
    case QVTask::Task_OrderInventory:
        return HasFurnitureFor(*cityData, row->TargetInteractableType);
    case QVTask::Task_WaitOrderOrUseEnergy:
        // Having nothing on order satisfies the task, whether the delivery came or no order is
        // pending for another reason.
        return cityData->Order().GetPendingOrderCount() == 0;
    case QVTask::Task_AcquireLicence:
        return cityData->MenuPrice().IsMenuAcquired(row->TargetRecipeType);
    case QVTask::Task_CleanTable:
        return TutorialShownCount(QVTutorialID::TrashCleanUpTable) >= 1;
    case QVTask::Task_ExpandStore:
        // Reaching or passing the target is enough: with target 3, sections 3 and 4 both count as
        // done.
        return global.GetCurrentStoreSectionLevel() >= row->TargetInt;
    case QVTask::Task_EnterMachineToCook: {
        // Done only while the player is at a machine of the right type at this moment; having used
        // one earlier does not count.
        auto* player = dynamic_cast<QVPfCharacterPlayer*>(MainCharacter());
        QVPfStaffOccupyFacilityBase* machine = player ? player->OccupyingMachine() : nullptr;
        return machine && machine->InteractableType() == row->TargetInteractableType;
    }
    case QVTask::Task_BakePizza:
        // The three oven steps ask for two showings, where the other tutorial tests ask for one.
        return TutorialShownCount(QVTutorialID::Machine_Pizza_Bake) >= 2;
    case QVTask::Task_TakeOutPizzaFromOven:
        return TutorialShownCount(QVTutorialID::Machine_Pizza_TakeOutFromOven) >= 2;
    case QVTask::Task_SlicePizza:
        return TutorialShownCount(QVTutorialID::Machine_Pizza_Slice) >= 2;
    case QVTask::Task_UpgradeStoreLevel:
        return global.StoreLevel_GetCurrentLevel() >= row->TargetInt;
    case QVTask::Task_HireStaffPermanantly:
        return staff.IsStaffHiredPermanantly(row->TargetStaffType);
    case QVTask::Task_HireStaffTemporarily:
        // A temporary hire that has run out still counts through the total, so the player is not
        // asked to hire again.
        return staff.IsStaffHired(row->TargetStaffType) ||
               staff.GetTemporaryHireTotalCount(row->TargetStaffType) > 0;
    case QVTask::Task_UpgradeStaff:
        // The test for the highest level lets a staff type pass that cannot be raised any further.
        return staff.GetStaffLevel(row->TargetStaffType) > 1 || staff.IsStaffLevelMax(row->TargetStaffType);
    case QVTask::Task_OpenDriveThru:
        return global.StoreService_IsOpened(Service::DriveThru);
    case QVTask::Task_UnlockServicePack:
        return cityData->ExpansionPack().IsExpansionPackPurchased(row->TargetOrderAppServiceType);
    case QVTask::Task_OpenDelivery:
        return global.StoreService_IsOpened(Service::Delivery);
    default:
        return false;
    }
}

// ---- start and completion of a task ------------------------------------------------------------------

void QVTaskMyGameMain::_OnUserTaskStart(int index) {
    // Sets off the help that belongs to the type of task, then tells the player character. Types
    // without a case get only the notification.
    const QVStaticTaskInfoData* row = TaskRow(index);
    if (!row) return;
    IQVPfCharacterPlayer* player = MainCharacter();
    switch (row->TaskType) {
    case QVTask::Task_TutorialRotate:
    case QVTask::Task_TutorialMove:
        if (!player) return;
        // Started without waiting for it, so the tutorial runs alongside while the panel and
        // arrows are set up.
        startRoutine(player->CoroutineTryToStartTutorialForTask(row->TaskType));
        break;
    case QVTask::Task_OpenContainerBox:
        if (player) player->TryToShowTutorialForActionMenu(QVInteractableType::QVInteractionType::BoxOpen);
        break;
    case QVTask::Task_OpenStore: {
        QVPfStore* store = StoreOf(City());
        // Without a store or its sign the hand is left out and the task starts all the same.
        if (auto* sign = store ? dynamic_cast<QVPfSignBoardOpen*>(store->OpenSign()) : nullptr)
            sign->TryToShowTutorialHandForClick();
        break;
    }
    case QVTask::Task_WaitOrderOrUseEnergy: {
        IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr;
        if (IQVPfUICurrentOrder* order = hud ? hud->CurrentOrder() : nullptr)
            order->TryToShowTutorialHandClick();
        break;
    }
    default:
        break;
    }
    // Comes after the switch, so the character hears of each started task whatever its type. Only
    // a missing character stops it.
    if (player) player->NotifyUserTaskStart(index, row);
}

void QVTaskMyGameMain::_OnUserTaskComplete(int index) {
    const QVStaticTaskInfoData* row = TaskRow(index);
    IQVPfCharacterPlayer* player = MainCharacter();
    // The row goes along with the index, so a missing row means no notification.
    if (row && player) player->NotifyUserTaskComplete(index, row);
}

// Without analytics nothing is written to the archive either, so the level remains open to be
// logged at a later start.
void QVTaskMyGameMain::_LevelLog_LeaveStart(int index) {
    ArchiveManager* archive = services::Archive();
    if (!archive || !AnalyticsWrapper::HasInstance()) return;
    // Levels in the log count from 1: task index 0 is logged as level 1.
    const int level = index + 1;
    if (archive->LevelLog().GetLevelStartLogCount(level) > 0) return;
    // The mark is saved before the event goes out. If the game ends in between, the event is
    // missing, but it is not sent a second time.
    archive->LevelLog().AddLevelStartLog(level, 1);
    archive->LevelLog().Save();
    AnalyticsWrapper::Instance()->AddLogEventLevelStart(AnalyticsWrapper::QVLogLevelType::Regular, level, 0,
                                                        "");
}

// Has a count separate from the level start, so each of the two events is sent once per level.
void QVTaskMyGameMain::_LevelLog_LeaveComplete(int index) {
    ArchiveManager* archive = services::Archive();
    if (!archive || !AnalyticsWrapper::HasInstance()) return;
    const int level = index + 1;
    if (archive->LevelLog().GetLevelCompleteSuccessLogCount(level) > 0) return;
    archive->LevelLog().AddLevelCompleteSuccessLog(level, 1);
    archive->LevelLog().Save();
    AnalyticsWrapper::Instance()->AddLogEventLevelComplete(AnalyticsWrapper::QVLogLevelType::Regular, level,
                                                           0, "");
}

// ---- guidance ----------------------------------------------------------------------------------------

void QVTaskMyGameMain::_ClearTaskIndicators() {
    // Each object is told to remove itself before its reference is dropped. Dropping the reference
    // first would leave it on screen with nothing here able to reach it.
    if (auto* indicator = As<QVPfUITargetIndicator>(_uiTargetIndicator)) indicator->DestroySelf(0.0f, 0.0f);
    if (auto* arrow = As<IQVPfTargetIndicator>(_targetIndicator)) arrow->DestroySelf();
    if (auto* hand = As<IQVPfUIHandClick>(_handClick)) hand->DestroySelf();
    _uiTargetIndicator = engine::Ref<engine::Component>();
    _targetIndicator = engine::Ref<engine::Component>();
    _handClick = engine::Ref<engine::Component>();
}

// Works in two halves: the switch only fills in the target, and the part below creates the objects
// and moves the camera. A new type of task needs just a case that sets a point or the phone flag.
void QVTaskMyGameMain::_TryToShowCurrentTaskIndicator(int index) {
    // Comes before all tests, so a task without an indicator still removes the one left by the
    // previous task.
    _ClearTaskIndicators();
    ArchiveCityDataWrapper* cityData = services::CityData();
    const QVStaticTaskInfoData* row = TaskRow(index);
    if (Define::DebugMakeCreatives() || !Managers::HasInstance() || !cityData || !row) return;
    // Either flag is enough to go on. They are looked at separately further down, so a task can
    // have the camera without the arrow.
    if (!row->ShowArrowIndicator && !row->ShowCameraAtTarget) return;
    // The indicator only leads to the first step of a task.
    if (row->TotalCount > 1 && cityData->Task().GetTaskClearedCount(index) > 0) return;

    IQVPfCharacterPlayer* player = MainCharacter();
    // Without a player the nearest object is measured from the world origin.
    const glm::vec3 playerPosition = player ? player->GetPosition() : glm::vec3(0.0f);
    QVGameManagerStock* stock = Stock();
    QVPfStore* store = StoreOf(City());
    IndicatorTarget target;
    // Machines arrive as interface pointers. If the cast fails, aimAt receives null and the target
    // stays empty.
    auto machineAt = [&](IQVPfMachineBase* machine) {
        target.aimAt(dynamic_cast<QVPfInteractableObjectBase*>(machine));
    };
    auto nearestMachine = [&](QVType type) {
        IQVPfMachineBase* machine = nullptr;
        if (stock && stock->FindNearestMachine(playerPosition, type, machine)) machineAt(machine);
    };
    switch (row->TaskType) {
    case QVTask::Task_ConstructStore:
        if (auto* site = As<QVPfStoreConstructionSite>(_storeConstructionSite)) {
            target.point = site->GetIndicatorPoint();
            target.direction = site->GetIndicatorDirection();
        }
        break;
    case QVTask::Task_PickUpContainerBox:
        if (stock) target.aimAt(stock->FindContainerBoxWith(row->TargetInteractableType));
        // Lifts the arrow above the box: a box point at height 0.5 puts it at 0.8.
        target.offset = glm::vec3(0.0f, kBoxIndicatorLift, 0.0f);
        break;
    case QVTask::Task_PlaceStockOnShelf:
        if (stock)
            machineAt(stock->FindMachineToFillWith(QVInteractableType::QVCookingStatus::Raw,
                                                   row->TargetInteractableType,
                                                   row->FindTotalyEmptyStorageOnPlaceStock));
        break;
    case QVTask::Task_TrashEmptyContainerBox:
        // The direction set here is the can's own. When the path is shown afterwards,
        // _FindTrashTaskDestination sets the arrow to the can again, then with the player's
        // position at that time.
        if (stock && player) target.aimAt(stock->FindNearestTrashCan(playerPosition, true, false));
        break;
    case QVTask::Task_SetPriceOfMenuInApp:
        // No hand on the phone while the price query is open.
        target.phone = player && !player->IsQueryRecipePriceShowing();
        break;
    case QVTask::Task_SetPriceOfMenuInStore:
        if (store)
            target.aimAt(dynamic_cast<QVPfMenuTag*>(store->MenuTag_FindMenuTag(row->TargetRecipeType)));
        break;
    case QVTask::Task_OpenStore:
        if (store) target.aimAt(dynamic_cast<QVPfInteractableObjectBase*>(store->OpenSign()));
        break;
    case QVTask::Task_CheckoutCustomer:
        if (stock)
            target.aimAt(
                dynamic_cast<QVPfInteractableObjectBase*>(stock->Counter_Get(row->TargetInteractableType)));
        break;
    case QVTask::Task_CleanTable: {
        IQVPfTableBase* table = nullptr;
        int chair = -1;
        // The chair index is required by the call but not used, as the arrow goes to the table.
        if (stock && stock->FindTableToClean(table, chair))
            target.aimAt(dynamic_cast<QVPfInteractableObjectBase*>(table));
        break;
    }
    case QVTask::Task_PreparePizza:
    case QVTask::Task_CookMenu: {
        IQVPfMachineBase* machine = nullptr;
        // The machine is written by the call and used only when it returns true.
        if (stock && stock->FindMachineToCook(row->TargetRecipeType, row->TargetForBaking, machine))
            machineAt(machine);
        break;
    }
    case QVTask::Task_EnterMachineToCook:
        nearestMachine(row->TargetInteractableType);
        break;
    case QVTask::Task_GrillIngredient:
        if (stock)
            machineAt(stock->FindMachineToFillWith(QVInteractableType::QVCookingStatus::Raw,
                                                   row->TargetInteractableType, true));
        break;
    case QVTask::Task_BakePizza:
    case QVTask::Task_TakeOutPizzaFromOven:
    case QVTask::Task_SlicePizza:
        // The three steps share the nearest oven, measured from the player and not from the oven
        // that was used before.
        nearestMachine(QVType::PizzaOvenMachine_PizzaOven);
        break;
    case QVTask::Task_ServeCustomer:
        if (stock)
            target.aimAt(dynamic_cast<QVPfInteractableObjectBase*>(
                stock->MenuServeTable_Get(row->TargetInteractableType)));
        break;
    case QVTask::Task_OrderInventory:
    case QVTask::Task_AcquireLicence:
    case QVTask::Task_ExpandStore:
    case QVTask::Task_HireStaffPermanantly:
    case QVTask::Task_HireStaffTemporarily:
    case QVTask::Task_UpgradeStaff:
    case QVTask::Task_OpenDriveThru:
    case QVTask::Task_UnlockServicePack:
    case QVTask::Task_OpenDelivery:
        // These tasks begin in the phone. The point stays null, so there is neither an arrow in
        // the store nor a camera move, only the hand or the tutorial below.
        target.phone = true;
        break;
    default:
        break;
    }

    if (row->ShowArrowIndicator && target.point) {
        // While the player occupies something, the arrows are created but hidden.
        // TryToShowTargetIndicator can then bring them back without a new search.
        const bool visible = !(player && player->IsOccupyingSomething());
        auto* indicator =
            PopFromPool<QVPfUITargetIndicator>(QVObjectPoolItemType::QVPfUITargetIndicator, &transform());
        if (indicator) {
            _uiTargetIndicator = engine::Ref<engine::Component>(indicator);
            indicator->SetTarget(target.point);
            indicator->SetTargetOffset(target.offset);
            indicator->ShowObject(visible, false);
        }
        auto* arrow =
            PopFromPool<IQVPfTargetIndicator>(QVObjectPoolItemType::QVPfTargetIndicator, &transform());
        if (arrow) {
            // The pool returns an interface pointer, while the reference needs the component
            // behind it.
            _targetIndicator = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(arrow));
            // Puts the arrow at its target before it is shown, so it does not appear where the
            // pooled object was last used.
            if (engine::Transform* at = TransformOf(arrow))
                at->setPosition(target.point->position() + target.offset);
            arrow->SetTarget(target.point, target.offset);
            arrow->SetTargetDirection(target.direction);
            arrow->Show(visible);
        }
    }
    // Does not depend on the arrow flag; it needs a point, so phone tasks never move the camera.
    if (row->ShowCameraAtTarget && target.point && player) player->TryToShowCameraAtTarget(target.point);
    if (!target.phone || !row->ShowArrowIndicator) return;
    // The first time, the tutorial comes up and starts the hand itself through its callback.
    // Starting the hand here as well would show it too early, hence the return. From the second
    // time on only the hand is shown.
    if (TutorialShownCount(QVTutorialID::MenuButton_OrderApp) < 1) {
        TryToShowTutorialForOrderAppButton(row->TargetInteractableType, true);
        return;
    }
    _StartHandClickOnPhoneButton();
}

// Serves both phone tasks and the end of the order app tutorial, so the button is made visible
// here and not left to the caller.
void QVTaskMyGameMain::_StartHandClickOnPhoneButton() {
    if (!_parentLevel) return;
    _parentLevel->UIOrderButton_Show(true);
    IQVPfUIMenuPlayingStore* hud = _parentLevel->HUD();
    engine::Transform* button = TransformOf(hud ? hud->PhoneForOrderButton() : nullptr);
    // A hand from an earlier call has to go first. Once _handClick is overwritten, nothing would
    // point to it any more.
    if (auto* hand = As<IQVPfUIHandClick>(_handClick)) hand->DestroySelf();
    auto* hand = PopFromPool<IQVPfUIHandClick>(QVObjectPoolItemType::QVPfUIHandClick, button);
    _handClick = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(hand));
    if (!hand) return;
    // The hand is reused from the pool and parented to the button; the identity rotation removes
    // any turn left from its last use.
    if (engine::Transform* at = TransformOf(hand)) at->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hand->SetFlip(false);
    hand->StartHandClick(button);
}

// Only hides or shows what exists. The references are kept, so the same arrows and line can return
// later; _ClearTaskIndicators is the one that removes the arrows for good.
void QVTaskMyGameMain::TryToShowTargetIndicator(bool bShow) {
    if (auto* indicator = As<QVPfUITargetIndicator>(_uiTargetIndicator)) indicator->ShowObject(bShow, false);
    if (auto* arrow = As<IQVPfTargetIndicator>(_targetIndicator)) arrow->Show(bShow);
    if (auto* guide = As<ComponentProperty>(_guidePathToDestination)) guide->ShowObject(bShow, false);
}

void QVTaskMyGameMain::TryToShowTutorialForOrderAppButton(QVInteractableType::QVType ingredientToOrder,
                                                          bool isByTask) {
    // Shown once. The count is raised straight after this test, so a second request is refused
    // even while the tutorial is still open.
    if (!Managers::HasInstance() || TutorialShownCount(QVTutorialID::MenuButton_OrderApp) >= 1) return;
    CountTutorialShown(QVTutorialID::MenuButton_OrderApp);
    auto* pointer =
        CreateFromPoolTemplate<QVPfUITutorialMenuButton>(QVObjectPoolItemType::QVPfUITutorialMenuButton);
    if (!pointer) return;
    // The ingredient is kept in the shared game state only when the request did not come from a
    // task.
    if (!isByTask)
        GameState::Current().TempTutorial_OrderApp_IngredientToOrder =
            static_cast<std::int32_t>(ingredientToOrder);
    if (QVLocaleHandler::HasInstance()) {
        const QVLocaleHandler& locale = QVLocaleHandler::Instance();
        std::string text = locale.GetLocalizedString("TextTutorialMenuButtonOrderApp");
        // Searches without the closing brace so that a slot with extra format text is found too.
        // In "Order {0} now" the slot begins at 6 and the brace is at 8, so 3 characters are
        // replaced by the name.
        const std::size_t slot = text.find("{0");
        if (slot == std::string::npos) {
            // A text without a slot could not name the ingredient, so the description is left
            // empty.
            text.clear();
        } else {
            const std::size_t end = text.find('}', slot);
            // If the closing brace is missing, only the two characters "{0" are replaced.
            text.replace(slot, end == std::string::npos ? 2 : end - slot + 1,
                         locale.NameOf(ingredientToOrder));
        }
        pointer->SetDescription(text);
    }
    // Without a parent level the pointer is aimed at the origin.
    const glm::vec3 phone = _parentLevel ? _parentLevel->UIOrderButton_GetCenterPosition() : glm::vec3(0.0f);
    // The hand on the phone button is handed over as the callback, so it follows the tutorial and
    // does not overlap it.
    pointer->StartTutorial(phone, bound([this] { _StartHandClickOnPhoneButton(); }));
}

// Restricts only in one situation: the current task is a checkout that names a recipe. Otherwise
// the answer is yes, also for an empty or missing list.
bool QVTaskMyGameMain::CanUseInCheckoutTask(const std::vector<QVInteractableType::QVMenuType>* menus) const {
    if (!menus || menus->empty() || !Managers::HasInstance()) return true;
    ArchiveCityDataWrapper* cityData = services::CityData();
    const QVStaticTaskInfoData* row =
        cityData ? TaskRow(cityData->Task().GetCurrentWorkingTaskIndex()) : nullptr;
    if (!row || row->TaskType != QVTask::Task_CheckoutCustomer ||
        row->TargetRecipeType == QVInteractableType::QVMenuType::None)
        return true;
    // One match is enough. If the task names recipe A, a list of B and A passes, while B and C
    // does not.
    return std::find(menus->begin(), menus->end(), row->TargetRecipeType) != menus->end();
}

// ---- construction site and first-run screens ---------------------------------------------------------

void QVTaskMyGameMain::_TryToShowConstructionSite() {
    // The stored reference doubles as the mark that a site stands, so repeated calls do not add a
    // second one.
    if (_storeConstructionSite || !Managers::HasInstance()) return;
    auto* site =
        PopFromPool<QVPfStoreConstructionSite>(QVObjectPoolItemType::QVPfStoreConstructionSite, nullptr);
    if (!site) return;
    // A pooled object may still have the position and rotation of its last use, so both are reset.
    site->transform().setPosition(glm::vec3(0.0f));
    site->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _storeConstructionSite = engine::Ref<engine::Component>(site);
}

// Null before the site is shown and again after ConstructStore_Construct.
IQVPfStoreConstructionSiteBuildSign* QVTaskMyGameMain::GetConstructSiteBuildSign() const {
    auto* site = As<QVPfStoreConstructionSite>(_storeConstructionSite);
    return site ? site->GetBuildSign() : nullptr;
}

// Swaps the site for the store and starts the introduction. It does not report the construct task
// itself; that has to come through UserTask_ProcessComplete, or the task is skipped once the store
// is visible.
void QVTaskMyGameMain::ConstructStore_Construct() {
    Managers* holder = Managers::HasInstance() ? Managers::Instance() : nullptr;
    if (AudioManager* audio = holder ? holder->Audio() : nullptr) audio->PlaySfxStoreOpen();
    if (QVPfStore* store = StoreOf(City())) store->ShowStore(true, kStoreShowUpSeconds);
    if (auto* site = As<QVPfStoreConstructionSite>(_storeConstructionSite)) {
        // Interaction is switched off before the site is destroyed, so it cannot be used again on
        // its way out.
        site->SetInteractable(false);
        engine().destroy(&site->gameObject());
    }
    // Cleared so that the indicator and path searches find no site to lead to any more.
    _storeConstructionSite = engine::Ref<engine::Component>();
    startRoutine(_CoroutineTryToShowInitialIntroduction(kIntroductionDelaySeconds));
}

// Shows the screen once, waits until it is gone and then turns the camera to the dough box. If the
// screen was shown in an earlier session, the camera move is left out as well.
engine::Routine QVTaskMyGameMain::_CoroutineTryToShowInitialIntroduction(float delayTime) {
    if (TutorialShownCount(QVTutorialID::InitialIntroductionGameScreen) >= 1) co_return;
    auto* screen = CreateFromPoolTemplate<IQVPfUIInitialIntroductionScreen>(
        QVObjectPoolItemType::QVPfUIInitialIntroductionScreen);
    if (screen) {
        // Shared between the routine and the callback, so the flag stays valid whichever of the
        // two ends first.
        auto exited = std::make_shared<bool>(false);
        engine::Ref<engine::Component> alive(dynamic_cast<engine::Component*>(screen));
        screen->ShowScreen(delayTime, [exited] { *exited = true; });
        // Counted as soon as it is shown, not when it is closed. A player who quits with the
        // screen open does not see it again. If no screen could be created, nothing is counted and
        // it can be tried again.
        CountTutorialShown(QVTutorialID::InitialIntroductionGameScreen);
        // A screen that removes itself without reporting its exit must not hold the game.
        while (!*exited && alive)
            co_await engine::NextFrame{};
    }
    // Looked up only after the wait, as the screen may have stayed open for a long time. The
    // camera moves even when no screen could be created.
    IQVPfCharacterPlayer* player = MainCharacter();
    QVGameManagerStock* stock = Stock();
    QVPfContainerBox* dough = stock ? stock->FindContainerBoxWith(QVType::Ingredient_Dough) : nullptr;
    if (player && dough) player->TryToShowCameraAtTarget(dough->GetIndicatorPoint());
}

// Same pattern as the introduction screen, but placed at the next-task panel. It returns only
// after the screen is gone, so a routine that awaits it is held until then.
engine::Routine QVTaskMyGameMain::_CoroutineTryToShowInitialTaskScreen() {
    if (TutorialShownCount(QVTutorialID::InitialIntroductionTaskScreen) >= 1 || !_parentLevel) co_return;
    co_await engine::NextFrame{};
    auto* screen = CreateFromPoolTemplate<IQVPfUIInitialIntroductionTaskScreen>(
        QVObjectPoolItemType::QVPfUIInitialIntroductionTaskScreen);
    if (!screen) co_return;
    auto exited = std::make_shared<bool>(false);
    engine::Ref<engine::Component> alive(dynamic_cast<engine::Component*>(screen));
    // The parent level was tested before the pause of one frame and may be gone by now, so it is
    // tested again.
    screen->ShowScreen(_parentLevel ? _parentLevel->UINextTask_GetPosition() : glm::vec3(0.0f),
                       [exited] { *exited = true; });
    CountTutorialShown(QVTutorialID::InitialIntroductionTaskScreen);
    // Ends on the reported exit or when the screen object no longer exists, whichever comes first.
    while (!*exited && alive)
        co_await engine::NextFrame{};
}

} // namespace game
