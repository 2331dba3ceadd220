// The action menu: what the player can do now, the tap list, and the dispatcher of pressed actions.

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVInteractionType = QVInteractableType::QVInteractionType;
using QVTask = QVTaskType::QVTask;

// The tutorial that marks the first pick-up as learnt.
constexpr int kTutorialPickUpContainerBox = 4001;

// Turns the player's state into a list of possible actions, and a pressed action back into a
// handler call. The list is built in stages, and a later stage runs when the earlier ones gave
// nothing. _RefreshInteractableActions hands the result to the menu and then points the tutorial
// hand at the button the current task wants. A press enters through _OnInvokeInteractionType, goes
// through _Dispatch, and on success usually leads back to a refresh. Facility actions carry a type
// or an id in std::any.
void AddTypes(std::vector<QVInteractableAction>& list, const std::vector<QVInteractionType>& types) {
    for (QVInteractionType type : types)
        list.emplace_back(type, std::any());
}

// The type a counter, pick-up table or unlock action carries; None for anything else.
QVType TypeParam(const std::any& param) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so an empty param
    // or one holding a machine id ends as None.
    const QVType* type = std::any_cast<QVType>(&param);
    return type ? *type : QVType::None;
}

// Reads the machine id, or 0 when the param holds something else. The match is on the exact type:
// a plain int 7 would read as 0, so the id must be stored as std::uint64_t.
std::uint64_t MachineParam(const std::any& param) {
    const std::uint64_t* id = std::any_cast<std::uint64_t>(&param);
    return id ? *id : 0;
}

// Without an archive a counter counts as closed, so the list offers Unlock_Target for it rather
// than checkout.
bool CounterOpened(QVType type) {
    ArchiveManager* archive = services::Archive();
    return archive && archive->Util_Counter_IsOpened(type);
}

} // namespace

IQVPfUIInteractableActions* QVPfCharacterPlayer::_ActionMenu() const {
    return dynamic_cast<IQVPfUIInteractableActions*>(_uiInteractableAction.get());
}

// Adds at most one action, and none with something in hand or no target. The button list and the
// tap list share it, so a change here reaches both.
void QVPfCharacterPlayer::_AddFacilityActionsOfTarget(std::vector<QVInteractableAction>& list) const {
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    if (_currentHoldingInteractable || !target) return;
    const QVType type = target->InteractableType();
    if (QVInteractableType::IsTypeCounterOrKiosk(type)) {
        // The type travels with the action because _Dispatch finds the counter, or unlocks the
        // target, by type and not by the current aim.
        list.emplace_back(CounterOpened(type) ? QVInteractionType::Counter_StartCheckout
                                              : QVInteractionType::Unlock_Target,
                          type);
    } else if (QVInteractableType::IsInteractableKindMachine(type)) {
        // Drink machines are worked by customers, never occupied.
        if (!QVInteractableType::IsInteractableKindDrinkMachine(type))
            list.emplace_back(QVInteractionType::Machine_Occupy, target->ID());
    } else if (QVInteractableType::IsInteractableTypeMenuServeTable(type)) {
        list.emplace_back(QVInteractionType::MenuServeTable_Occupy, type);
    }
}

// Returns nullopt at an occupied menu serve table, and otherwise a list that may be empty; the
// refresh clears the menu in both cases. The order of the stages is the priority: a player at an
// occupied counter who holds a box gets Counter_StopCheckout alone, since that entry makes the
// later list.empty() tests fail.
QVInteractableActionList QVPfCharacterPlayer::_GetCurrentAvailableInteractionActions() {
    std::vector<QVInteractableAction> list;
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    QVPfInteractableObjectBase* held = _currentHoldingInteractable.get();

    // 1. The occupied facility, then furniture being placed.
    if (Facility* counter = _currentCounter.get();
        counter && counter->IsOccupiedByPlayer() &&
        QVInteractableType::IsTypeCounterOrKiosk(counter->InteractableType()))
        list.emplace_back(QVInteractionType::Counter_StopCheckout, counter->InteractableType());
    // The early return skips the stages below, so at an occupied table neither the aimed nor the
    // held object adds a button.
    if (list.empty()) {
        Facility* table = _currentMenuServeTable.get();
        if (table && table->IsOccupiedByPlayer() &&
            QVInteractableType::IsInteractableTypeMenuServeTable(table->InteractableType()))
            return std::nullopt;
    }
    if (list.empty() && _currentMachine)
        list.emplace_back(QVInteractionType::Machine_Unoccupy, _currentMachine->ID());
    if (list.empty() && _currentInstallableFurniture) {
        auto* area = dynamic_cast<QVPfFurnitureInstallableArea*>(_currentFurnitureInstallableArea);
        // No area, or one of another class, puts no limit on rotation. An area with a fixed
        // rotation removes the rotate button, while placing stays on offer.
        const bool canRotate = !area || area->FixRotationTypeTo() == QVInteractableType::QVRotationType::None;
        list.emplace_back(QVInteractionType::PlaceFurniture_Place, std::any());
        if (canRotate) list.emplace_back(QVInteractionType::PlaceFurniture_RotateNormal, std::any());
        if (GetHoldingContainerBox()) list.emplace_back(QVInteractionType::BoxClose, std::any());
    }
    // 2. The facility under the reticle, with empty hands.
    if (list.empty()) _AddFacilityActionsOfTarget(list);
    // 3 to 5. Price tags and signs.
    if (list.empty() && target) {
        // Hands are not tested here, so a tag or sign wins over the held object: with a box in
        // hand and a price tag under the reticle, this stage gives MenuTag_SetPrice alone.
        const QVType type = target->InteractableType();
        if (QVInteractableType::IsInteractableKindMenuTag(type))
            list.emplace_back(QVInteractionType::MenuTag_SetPrice, std::any());
        else if (QVInteractableType::IsTypeSignboardConstructStore(type))
            list.emplace_back(QVInteractionType::Construct_Store, std::any());
        else if (QVInteractableType::IsTypeSignboardOpenCloseStore(type))
            list.emplace_back(QVInteractionType::OpenClose_Signboard, std::any());
    }
    // 6 and 7. What the held object offers, else what the aimed object offers.
    if (list.empty() && held) AddTypes(list, held->GetInteractableActionsForHolding(target));
    // The held object was asked first; the aimed one gets its turn when that gave nothing, and may
    // be passed null for held.
    if (list.empty() && target) AddTypes(list, target->GetInteractableActionsForTarget(held));
    return list;
}

QVInteractableActionList QVPfCharacterPlayer::_GetCurrentAvailableInteractionActionsForTap() {
    // It is enough that a counter or table is set; unlike the button list, this does not ask
    // whether the player occupies it.
    if (_currentCounter || _currentMenuServeTable || _currentInstallableFurniture ||
        _currentFurnitureInstallableArea)
        return std::nullopt;
    std::vector<QVInteractableAction> list;
    QVPfInteractableObjectBase* target = _currentTargetInteractable.get();
    QVPfInteractableObjectBase* held = _currentHoldingInteractable.get();
    _AddFacilityActionsOfTarget(list);
    if (list.empty() && target && QVInteractableType::IsInteractableKindMenuTag(target->InteractableType()))
        list.emplace_back(QVInteractionType::MenuTag_SetPrice, std::any());
    if (list.empty() && held) AddTypes(list, held->GetInteractableActionsForHolding(target));
    if (list.empty() && target) AddTypes(list, target->GetInteractableActionsForTarget(held));
    return list;
}

// Rebuilds the menu from the current fields, so callers must change the target or the held object
// before they call it.
void QVPfCharacterPlayer::_RefreshInteractableActions() {
    IQVPfUIInteractableActions* menu = _ActionMenu();
    if (!menu) return;
    if (_currentTargetInteractable || _currentHoldingInteractable || _currentInstallableFurniture) {
        QVInteractableActionList list = _GetCurrentAvailableInteractionActions();
        if (list && !list->empty()) {
            menu->SetInteractableButtons(list, _currentHoldingInteractable.get() != nullptr);
            _TryToShowTutorialHandActionMenuForTask();
            return;
        }
    }
    // Also reached when the list came back as nullopt or empty, so buttons from the previous state
    // do not stay behind.
    menu->SetInteractableButtons(std::nullopt, true);
}

void QVPfCharacterPlayer::_OnInvokeInteractionType(QVInteractionType action, const std::any& param) {
    bool refresh = true;
    if (_Dispatch(action, param, refresh) && refresh) _RefreshInteractableActions();
}

// Returns what the handler reports, or false for a refused param or an unknown action. The param
// must have the type that the list builder stored, so a new action needs both sides to agree.
bool QVPfCharacterPlayer::_Dispatch(QVInteractionType action, const std::any& param, bool& refresh) {
    using T = QVInteractionType;
    switch (action) {
    case T::Counter_StartCheckout: {
        const QVType type = TypeParam(param);
        if (type == QVType::None || QVInteractableType::IsInteractableTypeKiosk(type)) return false;
        return _HandleInteractableActionStartCashierDeskCheckout(_FindCounter(type));
    }
    case T::Counter_StopCheckout: {
        const QVType type = TypeParam(param);
        return type != QVType::None && _HandleInteractableActionStopCashierDeskCheckout(_FindCounter(type));
    }
    case T::Machine_Occupy:
        // A mistyped param reaches _FindMachine as id 0, since no test is made in between as there
        // is for types.
        return _HandleInteractableActionOccupyMachine(_FindMachine(MachineParam(param)));
    case T::Machine_Unoccupy:
        return _HandleInteractableActionUnccupyMachine(_FindMachine(MachineParam(param)));
    case T::MenuServeTable_Occupy:
    case T::MenuServeTable_Unoccupy: {
        const QVType type = TypeParam(param);
        if (!QVInteractableType::IsInteractableTypeMenuServeTable(type)) return false;
        Facility* table = _FindMenuServeTable(type);
        return action == T::MenuServeTable_Occupy ? _HandleInteratableActionStartMenuServeTable(table)
                                                  : _HandleInteratableActionStopMenuServeTable(table);
    }
    case T::Unlock_Target: {
        const QVType type = TypeParam(param);
        return type != QVType::None && _HandleInteratableActionUnlockTarget(type);
    }
    case T::Construct_Store:
        return _HandleInteractableActionConstructStore();
    case T::OpenClose_Signboard:
        return _HandleInteractableActionOpenSignboard();
    case T::CommonPickUp:
        return _HandleInteractableActionCommonPickUp();
    case T::CommonDrop:
        return _HandleInteractableActionCommonDrop();
    case T::BoxOpen:
        return _HandleInteractableActionBoxOpen();
    case T::BoxClose:
        return _HandleInteractableActionBoxClose();
    case T::BoxPlaceItem:
        _HandleInteractableActionBoxPlaceItem();
        // Either the flag or the false result keeps _OnInvokeInteractionType from rebuilding the
        // menu, so to get a rebuild after placing an item both must change.
        refresh = false;
        return false;
    case T::BoxThrowAway:
        return _HandleInteractableActionBoxThrowAway();
    case T::BoxPlaceAtShelf:
        return _HandleInteractableActionBoxPlaceAtShelf();
    case T::MenuTag_SetPrice:
        return _HandleInteractableActionMenuSetPrice();
    case T::PlaceFurniture_Place:
        return _HandleInteractableActionPlaceFurniturePlace();
    case T::PlaceFurniture_Repack:
        return _HandleInteractableActionPlaceFurnitureRepack();
    case T::PlaceFurniture_RotateNormal:
    case T::PlaceFurniture_RotateInverse:
        _HandleInteractableActionPlaceFurnitureRotate(action == T::PlaceFurniture_RotateInverse);
        refresh = false;
        return false;
    case T::Trash_CleanUpTable:
        return _HandleInteractableActionTrashCleanUpTable();
    default:
        return false;
    }
}

// ---- tutorial hand ----

void QVPfCharacterPlayer::TryToShowTutorialForActionMenu(QVInteractionType actionType) {
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowTutorialForActionMenu(actionType);
}

// Chooses one button from the type of the current task. It runs after each refresh that yields
// buttons, so the hand follows the state: in a furniture task it moves from CommonPickUp to
// BoxOpen to PlaceFurniture_Place as the box is taken and opened.
void QVPfCharacterPlayer::_TryToShowTutorialHandActionMenuForTask() {
    IQVPfUIInteractableActions* menu = _ActionMenu();
    QVStaticData* data = QVStaticData::Instance();
    ArchiveCityDataWrapper* city = services::CityData();
    // The order matters, because the task state is read through city and so comes after its null
    // test.
    if (!menu || !data || !data->TaskInfo || !city || city->Task().IsAllTaskCleared()) return;
    const QVStaticTaskInfoData* row = data->TaskInfo->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
    if (!row || !row->ShowTutorialHand) return;

    QVInteractionType button = QVInteractionType::None;
    switch (row->TaskType) {
    case QVTask::Task_ConstructStore:
        button = QVInteractionType::Construct_Store;
        break;
    case QVTask::Task_PickUpContainerBox: {
        const auto& shown = InteractableTutorialServices::Current().shownCount;
        // The hand appears until the tutorial has been shown: a count of 0 gives CommonPickUp, a
        // count of 1 leaves None. Without a count function it is treated as not shown yet.
        if (!shown || shown(kTutorialPickUpContainerBox) <= 0) button = QVInteractionType::CommonPickUp;
        break;
    }
    case QVTask::Task_OpenContainerBox:
        button = QVInteractionType::BoxOpen;
        break;
    case QVTask::Task_PlaceStockOnShelf:
        if (GetHoldingContainerBox()) button = QVInteractionType::BoxPlaceItem;
        break;
    case QVTask::Task_TrashEmptyContainerBox:
        button = QVInteractionType::BoxThrowAway;
        break;
    case QVTask::Task_SetPriceOfMenuInApp:
        button = QVInteractionType::MenuTag_SetPrice;
        break;
    case QVTask::Task_CheckoutCustomer:
        button = QVInteractionType::Counter_StartCheckout;
        break;
    case QVTask::Task_PlaceFurniture:
        if (QVPfContainerBox* box = GetHoldingContainerBox())
            button =
                box->IsBoxOpened() ? QVInteractionType::PlaceFurniture_Place : QVInteractionType::BoxOpen;
        else
            button = QVInteractionType::CommonPickUp;
        break;
    case QVTask::Task_CleanTable:
        button = QVInteractionType::Trash_CleanUpTable;
        break;
    default:
        break;
    }
    // Passes on the button the task wants; whether the current list contains it is not checked
    // here.
    if (button != QVInteractionType::None) menu->ShowTutorialForActionMenu(button);
}

} // namespace game
