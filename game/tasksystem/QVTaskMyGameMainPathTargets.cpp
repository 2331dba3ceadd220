/*
 * Turns the current quest task into a point in the store and draws a guide line from the player to
 * it. A request first removes the old line, then reads the task's table row, picks a destination
 * by task type and stores the new line in _guidePathToDestination. A null destination means that
 * no line is drawn. Picking up or dropping a container box repeats the request, because several
 * destinations depend on what the player holds. The trash task also turns the world arrow, so the
 * arrow has to be created before the path is requested.
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/guide/QVPfGuideLineToTarget.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfMenuTag.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreConstructionSite.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

// Where the guide line on the floor leads for the current quest task, and the line's life on the task.

namespace game {

namespace {

using QVTask = QVTaskType::QVTask;
using QVType = QVInteractableType::QVType;
using QVCookingStatus = QVInteractableType::QVCookingStatus;

constexpr float kGuideLineRadius = 0.3f;

// Null without a game manager; the destination search tests it before each use.
QVGameManagerStock* Stock() {
    QVGameManager* manager = services::GameManager();
    return manager ? manager->Stock() : nullptr;
}

// Takes the found object and its component view separately, so null is returned both when nothing
// was found and when the object is not a component.
engine::Transform* TransformOf(const void* found, engine::Component* component) {
    return found && component ? &component->transform() : nullptr;
}

// Many finds come back as interface pointers, so the component behind them is reached with a
// dynamic cast. A null object passes through as null.
template <class T> engine::Transform* TransformOf(T* object) {
    return TransformOf(object, dynamic_cast<engine::Component*>(object));
}

// Where staff stand to work at a facility; null for none.
template <class T> engine::Transform* WorkingPointOf(T* facility) {
    // Takes the interface pointers of machines, counters and serving tables alike; null or an
    // object that is not a staff facility gives null and so no line.
    auto* base = dynamic_cast<QVPfStaffOccupyFacilityBase*>(facility);
    return base ? base->GetStaffWorkingPoint() : nullptr;
}

// The registered box holding the item, the first one found; null for none.
engine::Transform* BoxHolding(QVGameManagerStock* stock, QVType type) {
    return TransformOf(stock ? stock->FindContainerBoxWith(type) : nullptr);
}

// The item type in the box the player holds; None when it holds no box.
QVType HeldBoxContent(const QVPfCharacterPlayer* player) {
    QVPfContainerBox* box = player ? player->GetHoldingContainerBox() : nullptr;
    return box ? box->GetCurrentContainingItemType() : QVType::None;
}

} // namespace

void QVTaskMyGameMain::_ClearPreviousTaskPathToDestination() {
    // An empty reference fails the cast, so this can be called with no line present.
    if (auto* line = dynamic_cast<QVPfGuideLineToTarget*>(_guidePathToDestination.get()))
        line->DestroySelf(0, 0);
    _guidePathToDestination = engine::Ref<engine::Component>();
}

void QVTaskMyGameMain::_TryToShowCurrentTaskPathToDestination(int currentTaskIndex) {
    // Comes before every early return, so a task that gets no line also does not keep the line of
    // the one before.
    _ClearPreviousTaskPathToDestination();
    if (Define::DebugMakeCreatives()) return;
    QVStaticData* tables = QVStaticData::Instance();
    const QVStaticTaskInfoData* row =
        tables && tables->TaskInfo ? tables->TaskInfo->TaskOf(currentTaskIndex) : nullptr;
    if (!row || !row->ShowPathToDestination) return;
    // A task counted several times is guided only to its first repetition.
    ArchiveCityDataWrapper* cityData = services::CityData();
    // With TotalCount 3 the line is shown at count 0 and no longer from count 1 on.
    if (row->TotalCount > 1 && cityData && cityData->Task().GetTaskClearedCount(currentTaskIndex) > 0) return;
    // _FindTaskPathDestination reads the character's position without a test of its own and relies
    // on this one.
    if (!_mainCharacter) return;

    engine::Transform* destination = _FindTaskPathDestination(*row);
    if (!destination) return;
    Managers* holder = Managers::HasInstance() ? Managers::Instance() : nullptr;
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    auto* line = pool ? pool->PopupObject<QVPfGuideLineToTarget>(QVObjectPoolItemType::QVPfGuideLineToTarget,
                                                                 &transform())
                      : nullptr;
    // Stored before SetLine runs, so that the clean-up after a failed SetLine finds the line and
    // removes it.
    _guidePathToDestination = engine::Ref<engine::Component>(line);
    if (!line) return;
    if (!line->SetLine(&_mainCharacter->transform(), destination, kGuideLineRadius))
        _ClearPreviousTaskPathToDestination();
}

// Requires _mainCharacter to be set. The search runs afresh on each request and keeps nothing, so
// the answer always fits the box held at that moment.
engine::Transform* QVTaskMyGameMain::_FindTaskPathDestination(const QVStaticTaskInfoData& row) {
    QVGameManagerStock* stock = Stock();
    auto* player = dynamic_cast<QVPfCharacterPlayer*>(_mainCharacter.get());
    const glm::vec3 playerPosition = _mainCharacter->transform().position();
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVPfStore* store = city ? city->GetStore() : nullptr;
    const QVType target = row.TargetInteractableType;
    // Filled by the find calls in several cases, and read only after such a call has reported
    // success.
    IQVPfMachineBase* machine = nullptr;

    switch (row.TaskType) {
    case QVTask::Task_ConstructStore: {
        auto* site = dynamic_cast<QVPfStoreConstructionSite*>(_storeConstructionSite.get());
        return site ? site->GetBuildSignPoint() : nullptr;
    }
    case QVTask::Task_PickUpContainerBox:
        return BoxHolding(stock, QVType::Ingredient_Dough);
    case QVTask::Task_OpenContainerBox:
        // With a box already in hand there is nowhere to walk to.
        if (player && player->GetHoldingContainerBox()) return nullptr;
        return BoxHolding(stock, QVType::Ingredient_Dough);
    case QVTask::Task_PlaceStockOnShelf:
        // HeldBoxContent gives None for empty hands, so a row with target None would match a
        // player who holds nothing. The second test rules that out.
        if (HeldBoxContent(player) == target && target != QVType::None) {
            machine = stock ? stock->FindMachineToFillWith(QVCookingStatus::Raw, target,
                                                           row.FindTotalyEmptyStorageOnPlaceStock)
                            : nullptr;
            // Stocking leads to the visiting point, while the cooking and counter tasks below lead
            // to the working point.
            auto* facility = dynamic_cast<QVPfStaffOccupyFacilityBase*>(machine);
            return facility ? facility->GetStaffVisitingPoint() : nullptr;
        }
        return BoxHolding(stock, target);
    case QVTask::Task_TrashEmptyContainerBox:
        return _FindTrashTaskDestination(stock, player, playerPosition);
    case QVTask::Task_SetPriceOfMenuInStore:
        return store ? TransformOf(store->MenuTag_FindMenuTag(row.TargetRecipeType)) : nullptr;
    case QVTask::Task_OpenStore: {
        auto* sign = store ? dynamic_cast<QVPfSignBoardOpen*>(store->OpenSign()) : nullptr;
        return sign ? sign->GetGuidePathTargetPoint() : nullptr;
    }
    case QVTask::Task_CheckoutCustomer:
        return stock ? WorkingPointOf(stock->Counter_Get(target)) : nullptr;
    case QVTask::Task_PlaceFurniture:
        // Once the right box is in hand the line disappears; until then it leads to the box.
        if (HeldBoxContent(player) == target && target != QVType::None) return nullptr;
        return BoxHolding(stock, target);
    case QVTask::Task_CleanTable: {
        IQVPfTableBase* table = nullptr;
        // Required by the call but not needed here; the line goes to the table as a whole.
        int chairIndex = -1;
        return stock && stock->FindTableToClean(table, chairIndex) ? TransformOf(table) : nullptr;
    }
    case QVTask::Task_PreparePizza:
    case QVTask::Task_CookMenu:
        // The machine is written by the left side of the condition and used only if that side
        // returned true.
        return stock && stock->FindMachineToCook(row.TargetRecipeType, row.TargetForBaking, machine)
                   ? WorkingPointOf(machine)
                   : nullptr;
    case QVTask::Task_EnterMachineToCook:
        return stock && stock->FindNearestMachine(playerPosition, target, machine) ? WorkingPointOf(machine)
                                                                                   : nullptr;
    case QVTask::Task_GrillIngredient:
        return stock ? WorkingPointOf(stock->FindMachineToFillWith(QVCookingStatus::Raw, target, true))
                     : nullptr;
    case QVTask::Task_BakePizza:
    case QVTask::Task_TakeOutPizzaFromOven:
    case QVTask::Task_SlicePizza:
        return stock && stock->FindNearestMachine(playerPosition, QVType::PizzaOvenMachine_PizzaOven, machine)
                   ? WorkingPointOf(machine)
                   : nullptr;
    case QVTask::Task_ServeCustomer:
        return stock ? WorkingPointOf(stock->MenuServeTable_Get(target)) : nullptr;
    // Tasks without a case here, such as those done on the phone, get no line.
    default:
        return nullptr;
    }
}

// The player's nearest trash can: the world arrow points at it, and the line leads to it while the player
// holds an empty box, else to an empty box to fetch.
engine::Transform* QVTaskMyGameMain::_FindTrashTaskDestination(QVGameManagerStock* stock,
                                                               QVPfCharacterPlayer* player,
                                                               const glm::vec3& playerPosition) {
    QVPfTrashCanBase* can = stock ? stock->FindNearestTrashCan(playerPosition, true, false) : nullptr;
    if (!can) return nullptr;
    // Needs the arrow that _TryToShowCurrentTaskIndicator creates. That is why the indicator is
    // shown before the path wherever a task starts; in the other order there would be no arrow to
    // turn.
    if (auto* arrow = dynamic_cast<IQVPfTargetIndicator*>(_targetIndicator.get())) {
        arrow->SetTarget(can->GetIndicatorPoint(), glm::vec3(0.0f));
        arrow->SetTargetDirection(can->GetIndicatorDirection());
    }
    QVPfContainerBox* held = player ? player->GetHoldingContainerBox() : nullptr;
    // A held box that still has content does not count: the line then leads to an empty box, just
    // as with free hands.
    if (held && held->IsEmptyBox()) return can->GetStaffWorkingPoint();
    return TransformOf(stock->FindEmptyContainerBoxWith());
}

// Picking up and dropping need no separate treatment, since the search looks at what is held now
// and not at which of the two happened.
void QVTaskMyGameMain::NotifyInteractableObjectPickedUp(engine::Component* obj) {
    _OnStockBoxMovedByPlayer(obj);
}

void QVTaskMyGameMain::NotifyInteractableObjectDropped(engine::Component* obj) {
    _OnStockBoxMovedByPlayer(obj);
}

// The line follows what the player carries.
void QVTaskMyGameMain::_OnStockBoxMovedByPlayer(engine::Component* obj) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    // Other objects are ignored, as the destinations depend only on container boxes.
    if (!obj || !cityData || !dynamic_cast<QVPfContainerBox*>(obj)) return;
    // After the last task there is no current one to draw a line for.
    if (cityData->Task().IsAllTaskCleared()) return;
    _TryToShowCurrentTaskPathToDestination(cityData->Task().GetCurrentWorkingTaskIndex());
}

} // namespace game
