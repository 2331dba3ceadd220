/*
 * Runs a kitchen worker as two nested state machines. The outer status covers waiting for the
 * assigned machine, working at it and going home; the inner cooking status advances only while the
 * outer one is Common_Working and drives a pizza station, an oven or a fryer. In the cooking part
 * a choose state inspects the machine and picks a job, and the job states carry it out through
 * simulated taps, so this code never moves food itself. Work begins with StartWork, which sends
 * the chef to the machine's ready point; the machine is occupied later, from the per-frame update.
 * Both timers advance only while the chef stands still.
 */
#include "game/map/npc/staff/QVPfNPCStaffChef.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/npc/staff/StaffSupport.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <map>

namespace game {

using Chef = QVPfNPCStaffChef;
using QVCookingStatusOfItem = QVInteractableType::QVCookingStatus;

// Entering a status restarts its timer, even when the status is unchanged, so a wait is measured
// from the latest call.
void Chef::_SetChefStatus(_QVChefStatus status) {
    _chefStatus = status;
    _elapsedForChefStatus = 0.0f;
}

// Zeroes the cooking timer along with the change, which is why handlers that end in a status
// change need not reset it themselves.
void Chef::_SetCookingStatus(_QVCookingStatus status) {
    _cookingStatus = status;
    _elapsedForCook = 0.0f;
}

// Resolves the machine from the city save by staff type at each call, so callers see the current
// assignment. An id of 0 means no assignment, and an object that is not a machine also comes back
// as null. A chef already working keeps using _currentMachine and does not ask again.
QVPfMachineBase* Chef::_FindAssignedMachine() const {
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    QVGameManager* manager = QVGameManager::Instance();
    if (!city || !manager || !manager->Stock()) return nullptr;
    const std::uint64_t id = city->Staff().Chef_GetWorkingMachine(_staffType);
    if (id == 0) return nullptr;
    return dynamic_cast<QVPfMachineBase*>(manager->Stock()->Machine_Get(id));
}

void Chef::StartWork() {
    QVPfNPCStaffBase::StartWork();
    QVPfMachineBase* machine = _FindAssignedMachine();
    // Status None is not polled by _UpdateChef, so a chef sent to the spawn position here does not
    // notice by itself a machine assigned later.
    if (!machine) {
        MoveStaffTo(_spawnPosition.get(), true);
        _SetChefStatus(_QVChefStatus::None);
        return;
    }
    engine::Transform* ready = machine->GetStaffReadyPoint();
    // Without a ready point the chef neither moves nor changes status.
    if (!ready) return;
    MoveStaffTo(ready, true, nullptr, 0.0f);
    _SetChefStatus(_QVChefStatus::Common_WaitAvailableMachine);
}

// Halts cooking and forgets the half-made menu, but leaves the chef status and the machine
// references alone. With the cooking status at None, _UpdateCooking does nothing.
void Chef::StopWork() {
    QVPfNPCStaffBase::StopWork();
    _SetCookingStatus(_QVCookingStatus::None);
    _cookingMenu = QVMenuType::None;
    _cookingMenuIngredientIndex = -1;
}

void Chef::_ClearMachineReferences() {
    _currentMachine = nullptr;
    _machinePizzaRef = nullptr;
    _machinePizzaOvenRef = nullptr;
    _machineFryerRef = nullptr;
}

// Gives the machine back only if this chef is the one registered on it, so a colleague or the
// player who holds it now is not thrown out. The references are dropped in either case, and only
// after the machine has been told.
void Chef::TryToUnoccupySelf() {
    QVPfMachineBase* machine = _currentMachine.get();
    if (!machine) return;
    if (machine->IsOccupiedByStaff() && machine->OccupiedStaff() == this) machine->UnoccupyStaff(false);
    _ClearMachineReferences();
}

// Steps back to the ready point and waits there for the machine to become free again. It only
// drops the references and does not call UnoccupyStaff, unlike TryToUnoccupySelf. If no ready
// point is found nothing changes, and the chef keeps the machine references.
void Chef::YieldToPlayer() {
    QVPfMachineBase* machine = _FindAssignedMachine();
    engine::Transform* ready = machine ? machine->GetStaffReadyPoint() : nullptr;
    if (!ready) return;
    MoveStaffTo(ready, true, nullptr, 0.0f);
    _SetChefStatus(_QVChefStatus::Common_WaitAvailableMachine);
    _ClearMachineReferences();
}

// Only two walks have a follow-up on arrival: the closing-time walk ends with the chef destroyed,
// and the termination walk ends in _AfterTermination. The going-home test comes first, so closing
// time wins if both apply.
void Chef::_OnMoveOnArrival() {
    if (_chefStatus == _QVChefStatus::Common_GoBackToHome) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    if (_changeHiringStatusForHireTerminate) _AfterTermination();
}

// Finishes a termination once the chef has reached the spawn position. The machine is released
// here, not when the walk began, and the flag is cleared so that later arrivals do not run this
// again. If the save yields no hiring to restore, the chef becomes a job seeker; otherwise work
// resumes as after StartWork.
void Chef::_AfterTermination() {
    TryToUnoccupySelf();
    _changeHiringStatusForHireTerminate = false;
    if (!_RestoreHiringFromSave()) {
        _SetChefStatus(_QVChefStatus::None);
        SetHiringStatus(QVHiringStatus::JobSeeking);
        return;
    }
    QVPfMachineBase* machine = _FindAssignedMachine();
    if (machine) {
        if (engine::Transform* ready = machine->GetStaffReadyPoint()) {
            MoveStaffTo(ready, true, nullptr, 0.0f);
            _SetChefStatus(_QVChefStatus::Common_WaitAvailableMachine);
        }
        return;
    }
    if (_spawnPosition) {
        MoveStaffTo(_spawnPosition.get(), true);
        _SetChefStatus(_QVChefStatus::None);
    }
}

// Closing time is checked even while walking, so it can redirect a chef who is on the way to a
// machine. The job logic below it waits until the chef stands still, which keeps cooking from
// starting before the working point is reached.
void Chef::_MyUpdate() {
    _UpdateMove();
    _UpdateClosingTime();
    if (IsStandingStill()) _UpdateChef();
}

void Chef::_UpdateClosingTime() {
    // The status test lets this run once per closing; without it the walk home would be restarted
    // on each frame. The check comes before any look at the hiring status, so job seekers leave as
    // well.
    if (_chefStatus == _QVChefStatus::Common_GoBackToHome || !staffsupport::IsStoreClosingTime()) return;
    TryToUnoccupySelf();
    MoveStaffTo(_spawnPosition.get(), true);
    _SetChefStatus(_QVChefStatus::Common_GoBackToHome);
}

void Chef::_UpdateChef() {
    if (_hiringStatus == QVHiringStatus::JobSeeking) return;
    // Sends a dismissed chef to the spawn position and sets the flag that makes _OnMoveOnArrival
    // complete the dismissal. A chef already going home is left alone, since that walk ends in
    // destruction anyway.
    if (_hiringStatus == QVHiringStatus::HiredTerminated) {
        if (!_spawnPosition || _chefStatus == _QVChefStatus::Common_GoBackToHome) return;
        _changeHiringStatusForHireTerminate = true;
        MoveStaffTo(_spawnPosition.get(), true, nullptr, 0.0f);
        return;
    }
    switch (_chefStatus) {
    case _QVChefStatus::Common_WaitAvailableMachine:
        _UpdateWaitAvailableMachine();
        break;
    case _QVChefStatus::Common_Working:
        if (_currentMachine) _UpdateCooking();
        break;
    default:
        break;
    }
}

// Polls for the machine once per _waitMachinePeriod, using plain rather than scaled time. The
// timer is zeroed before the checks, so a missing machine or one used by the player costs another
// full period.
void Chef::_UpdateWaitAvailableMachine() {
    _elapsedForChefStatus += _DeltaTime();
    if (_elapsedForChefStatus <= _waitMachinePeriod) return;
    _elapsedForChefStatus = 0.0f;
    QVPfMachineBase* machine = _FindAssignedMachine();
    if (!machine || machine->IsOccupiedByPlayer()) return;
    _currentMachine = machine;
    machine->Occupy(static_cast<IQVPfNPCStaffBase*>(this));
    // The machine type decides which typed reference is set, and that reference later selects the
    // cooking branch. The fryer is kept as the base machine type because its steps use only calls
    // available there.
    const QVType type = machine->InteractableType();
    if (type == QVType::PizzaMachine_PizzaMachine)
        _machinePizzaRef = dynamic_cast<QVPfMachinePizza*>(machine);
    else if (type == QVType::PizzaOvenMachine_PizzaOven)
        _machinePizzaOvenRef = dynamic_cast<QVPfMachinePizzaOven*>(machine);
    else if (type == QVType::FryerMachine_Fryer)
        _machineFryerRef = machine;
    // Working is set while the chef may still be walking; _MyUpdate holds back the Ready timer
    // until the chef stands at the working point.
    MoveStaffTo(machine->GetStaffWorkingPoint(), true, nullptr, 0.0f);
    _SetChefStatus(_QVChefStatus::Common_Working);
    _SetCookingStatus(_QVCookingStatus::Ready);
}

// Adds this frame's scaled time and then compares, so it must be called once per frame. It does
// not reset the timer: unless the caller zeroes it or changes status, it is true again on the next
// frame. With a period of 2 and frames of 0.5, the fourth call is the first to return true.
bool Chef::_CookTimerReached(float period) {
    _elapsedForCook += _ScaledDeltaTime();
    return _elapsedForCook >= period;
}

// Runs one handler per frame for the current status; a status set by a handler is first acted on
// in the next update.
void Chef::_UpdateCooking() {
    switch (_cookingStatus) {
    case _QVCookingStatus::Ready:
        if (!_CookTimerReached(_durationCookReadyComplete)) return;
        // The reference set on occupying the machine picks the branch. If none is set the status
        // stays Ready and this test is repeated on each frame.
        if (_machinePizzaRef)
            _SetCookingStatus(_QVCookingStatus::PizzaStation_WaitChooseWhatToDo);
        else if (_machinePizzaOvenRef)
            _SetCookingStatus(_QVCookingStatus::PizzaOven_WaitChooseWhatToDo);
        else if (_machineFryerRef)
            _SetCookingStatus(_QVCookingStatus::Fryer_WaitChooseWhatToDo);
        return;
    case _QVCookingStatus::PizzaStation_WaitChooseWhatToDo:
        return _UpdatePizzaStationChoose();
    case _QVCookingStatus::PizzaStation_MakePizza:
        return _UpdatePizzaStationStep();
    case _QVCookingStatus::PizzaOven_WaitChooseWhatToDo:
        return _UpdateOvenChoose();
    case _QVCookingStatus::PizzaOven_PutPizzaIntoOven:
        return _UpdateOvenPutPizza();
    case _QVCookingStatus::PizzaOven_TakeOutPizzaFromOven:
        return _UpdateOvenTakeOut();
    case _QVCookingStatus::PizzaOven_SlicePizza:
        return _UpdateOvenSlice();
    case _QVCookingStatus::Fryer_WaitChooseWhatToDo:
        return _UpdateFryerChoose();
    case _QVCookingStatus::Fryer_PrepareFry:
        return _UpdateFryerPrepare();
    case _QVCookingStatus::Fryer_StartFrying:
        return _UpdateFryerStart();
    case _QVCookingStatus::Fryer_MoveComplete:
        return _UpdateFryerMoveComplete();
    case _QVCookingStatus::Fryer_MakeSide:
        return _UpdateFryerMakeSide();
    case _QVCookingStatus::None:
        return;
    }
}

// ---- what is wanted

std::vector<QVInteractableType::QVMenuType> Chef::_WantedMenus(bool (*keep)(QVMenuType)) const {
    // Lists each accepted menu that waiting orders need in greater number than is already
    // completed. The map counts the need, while the separate vector keeps the order of first
    // appearance, which callers treat as priority. For orders A, B, A with one A and one B
    // completed, the needs are 2 and 1, so only A is returned.
    std::vector<QVMenuType> wanted;
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!city) return wanted;
    const auto orders = city->CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(true);
    if (!orders) return wanted;
    std::vector<QVMenuType> order;
    std::map<QVMenuType, int> need;
    for (const auto& data : *orders) {
        for (QVMenuType menu : data->OrderedMenu) {
            if (!keep(menu)) continue;
            if (need[menu]++ == 0) order.push_back(menu);
        }
    }
    for (QVMenuType menu : order)
        if (city->CompletedMenu_GetCount(menu) < need[menu]) wanted.push_back(menu);
    return wanted;
}

// Serves waiting orders first, taking the earliest wanted pizza the station has ingredients for.
// Only when none can be made does it pick a random acquired pizza to keep in stock.
QVInteractableType::QVMenuType Chef::_ChoosePizzaToMake() const {
    QVPfMachinePizza* machine = _machinePizzaRef.get();
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!machine || machine->InteractableType() != QVType::PizzaMachine_PizzaMachine ||
        !Managers::HasInstance() || !city)
        return QVMenuType::None;
    for (QVMenuType menu : _WantedMenus(&QVInteractableType::IsMenuTypePizza))
        if (machine->HasAllIngredientToMakeMenu(menu)) return menu;
    std::vector<QVMenuType> pool;
    for (int value = static_cast<int>(QVMenuType::Pizza_Begin) + 1;
         value < static_cast<int>(QVMenuType::Pizza_End); ++value) {
        const auto menu = static_cast<QVMenuType>(value);
        if (!QVInteractableType::IsMenuTypePizza(menu) || !city->MenuPrice().IsMenuAcquired(menu)) continue;
        // The stock limit applies to this spare production alone; pizzas wanted by orders were
        // returned above without regard to it.
        if (city->CompletedMenu_GetCount(menu) >= _maxPizzaMenuStockCount) continue;
        if (machine->HasAllIngredientToMakeMenu(menu)) pool.push_back(menu);
    }
    if (pool.empty()) return QVMenuType::None;
    // The index relies on GetRange excluding its upper bound: with three candidates it must give
    // 0, 1 or 2. The empty pool is ruled out just before, since it has no valid index.
    return pool[static_cast<std::size_t>(
        RandomGenerator::Instance().GetRange(0, static_cast<int>(pool.size())))];
}

// ---- pizza station

void Chef::_UpdatePizzaStationChoose() {
    if (!_CookTimerReached(_durationCookChooseMenu)) return;
    InvokeAnim(QVNPCAnimType::Staff_IdleNormal);
    const QVMenuType menu = _ChoosePizzaToMake();
    // With nothing to make, the chef waits a full choose period before asking again.
    if (menu == QVMenuType::None) {
        _elapsedForCook = 0.0f;
        return;
    }
    _cookingMenu = menu;
    // An index of -1 means the menu itself has not been tapped yet; from 0 on it is the next
    // recipe entry.
    _cookingMenuIngredientIndex = -1;
    _SetCookingStatus(_QVCookingStatus::PizzaStation_MakePizza);
}

// Performs one tap per step period: first the menu, then each recipe entry in turn. A recipe of
// three entries takes four accepted taps, at index -1, 0, 1 and 2; the index then becomes 3 and
// the chef goes back to choosing.
void Chef::_UpdatePizzaStationStep() {
    if (!_CookTimerReached(_durationPizzaMakeStep)) return;
    _elapsedForCook = 0.0f;
    QVPfMachinePizza* machine = _machinePizzaRef.get();
    QVStaticData* tables = QVStaticData::Instance();
    if (!machine) return;
    // The recipe one unit per entry, as the station checks it.
    const auto recipe =
        tables && tables->MenuInfo ? tables->MenuInfo->GetIngredientsFor(_cookingMenu) : std::nullopt;
    if (!recipe || recipe->empty()) {
        _SetCookingStatus(_QVCookingStatus::PizzaStation_WaitChooseWhatToDo);
        return;
    }
    if (_cookingMenuIngredientIndex == -1) {
        // If the station refuses the menu, the chef chooses afresh instead of insisting on it.
        if (!machine->Simulate_TapMenuToChoose(_cookingMenu)) {
            _SetCookingStatus(_QVCookingStatus::PizzaStation_WaitChooseWhatToDo);
            return;
        }
        InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
        _cookingMenuIngredientIndex = 0;
        return;
    }
    // The recipe is fetched again at each step, so the index is checked against its present length
    // before it is used.
    if (_cookingMenuIngredientIndex < 0 || _cookingMenuIngredientIndex >= static_cast<int>(recipe->size())) {
        _SetCookingStatus(_QVCookingStatus::PizzaStation_WaitChooseWhatToDo);
        return;
    }
    const QVDataTypeIngredientType& unit = (*recipe)[static_cast<std::size_t>(_cookingMenuIngredientIndex)];
    // A refused tap (an empty tray, say) is tried again after the next step period.
    if (!machine->Simulate_TapObject(QVType::PreparationTray, static_cast<int>(unit.CookingStatus),
                                     static_cast<int>(unit.IngredientType)))
        return;
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
    // The index moves on only after an accepted tap, so no ingredient is skipped when a tray is
    // empty.
    if (++_cookingMenuIngredientIndex >= static_cast<int>(recipe->size()))
        _SetCookingStatus(_QVCookingStatus::PizzaStation_WaitChooseWhatToDo);
}

// ---- oven

void Chef::_UpdateOvenChoose() {
    if (!_CookTimerReached(_durationCookChooseMenu)) return;
    QVPfMachinePizzaOven* oven = _machinePizzaOvenRef.get();
    if (!oven) return;
    InvokeAnim(QVNPCAnimType::Staff_IdleNormal);
    const auto boards = oven->ReadyToCookMenuStorage_GetAllReadyToCooklMenus();
    // The order of these tests matters. A pizza on the desk is sliced first because the oven is
    // emptied only onto a free desk, and loading new boards comes last. A fully sliced pizza still
    // on the desk blocks taking out, but not loading.
    if (oven->SliceDesk_HasMenu() && !oven->SliceDesk_IsSlicedComplete())
        _SetCookingStatus(_QVCookingStatus::PizzaOven_SlicePizza);
    else if (oven->Grill_GetGrillWithCompletedIngredients() && !oven->SliceDesk_HasMenu())
        _SetCookingStatus(_QVCookingStatus::PizzaOven_TakeOutPizzaFromOven);
    else if (boards && !boards->empty())
        _SetCookingStatus(_QVCookingStatus::PizzaOven_PutPizzaIntoOven);
    // Otherwise the timer stays reached, so the oven chef decides again on every frame.
}

// Loads one board per period and stays in this status afterwards, so the chef keeps loading until
// no grill is free or no board is left, and only then looks at the other oven jobs.
void Chef::_UpdateOvenPutPizza() {
    if (!_CookTimerReached(_durationPizzaOven_PutPizzaIntoOven)) return;
    _elapsedForCook = 0.0f;
    QVPfMachinePizzaOven* oven = _machinePizzaOvenRef.get();
    if (!oven) return;
    const auto boards = oven->ReadyToCookMenuStorage_GetAllReadyToCooklMenus();
    if (oven->Grill_GetEmptyCountFromAll() <= 0 || !boards || boards->empty() || !staffsupport::CityData()) {
        _SetCookingStatus(_QVCookingStatus::PizzaOven_WaitChooseWhatToDo);
        return;
    }
    const std::vector<QVMenuType> wanted = _WantedMenus(&QVInteractableType::IsMenuTypePizza);
    int rack = -1;
    int slot = -1;
    bool found = false;
    // A board that is not a food wrapper, or a wrapper without food, counts as menu None.
    auto pizzaOf = [](QVPfCookableObjectBase* board) {
        auto* wrapper = dynamic_cast<QVPfFoodWrapper*>(board);
        QVPfMenuObjectBase* food = wrapper ? wrapper->PeekFood() : nullptr;
        return food ? food->MenuType() : QVMenuType::None;
    };
    // Takes the first board whose pizza an order still needs. The position lookup runs only for
    // such boards, and it fills in the rack and slot that the tap below uses.
    for (QVPfCookableObjectBase* board : *boards)
        if (std::ranges::find(wanted, pizzaOf(board)) != wanted.end() &&
            oven->ReadyToCookMenuStorage_FindStoragePosition(board, rack, slot)) {
            found = true;
            break;
        }
    // When no order needs any of the boards, the first one with a known position is baked, so
    // stock pizzas get through too.
    if (!found)
        for (QVPfCookableObjectBase* board : *boards)
            if (oven->ReadyToCookMenuStorage_FindStoragePosition(board, rack, slot)) {
                found = true;
                break;
            }
    if (!found) {
        _SetCookingStatus(_QVCookingStatus::PizzaOven_WaitChooseWhatToDo);
        return;
    }
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
    // The result of the tap is not checked; the next period looks at the grills and boards again
    // and decides from there.
    oven->Simulate_TapObject(QVType::PizzaWorkingBoard, rack, slot);
}

// Waits the same period as loading a pizza. The grill and desk are tested again because they may
// have changed during the wait. The status returns to choosing whatever the outcome, and a pizza
// now on the desk leads from there to slicing.
void Chef::_UpdateOvenTakeOut() {
    if (!_CookTimerReached(_durationPizzaOven_PutPizzaIntoOven)) return;
    QVPfMachinePizzaOven* oven = _machinePizzaOvenRef.get();
    if (!oven) return;
    if (oven->Grill_GetGrillWithCompletedIngredients() && !oven->SliceDesk_HasMenu() &&
        oven->Simulate_TapObject(QVType::PizzaOvenOven, std::nullopt, std::nullopt))
        InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
    _SetCookingStatus(_QVCookingStatus::PizzaOven_WaitChooseWhatToDo);
}

void Chef::_UpdateOvenSlice() {
    if (!_CookTimerReached(_durationPizzaOven_SlicePizza)) return;
    _elapsedForCook = 0.0f;
    QVPfMachinePizzaOven* oven = _machinePizzaOvenRef.get();
    if (!oven) return;
    // The desk may have been cleared since the last cut, in which case there is nothing left to
    // slice.
    if (!oven->SliceDesk_HasMenu()) {
        _SetCookingStatus(_QVCookingStatus::PizzaOven_WaitChooseWhatToDo);
        return;
    }
    // A refused tap keeps the status, so the cut is tried again after another slicing period.
    if (!oven->Simulate_TapObject(QVType::PizzaOvenPizzaSliceDesk, std::nullopt, std::nullopt)) return;
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
    // Leaves once the pizza is fully sliced or gone; until then each period makes one more cut.
    if (!oven->SliceDesk_HasMenu() || oven->SliceDesk_IsSlicedComplete())
        _SetCookingStatus(_QVCookingStatus::PizzaOven_WaitChooseWhatToDo);
}

// ---- fryer

bool Chef::_TapTray(const QVPfPrepTrayBase* tray) {
    // The tap names the tray by its cooking status and stock type, not by pointer, so the fryer
    // decides which tray matches.
    QVPfMachineBase* fryer = _machineFryerRef.get();
    return fryer && tray &&
           fryer->Simulate_TapObject(QVType::PreparationTray,
                                     static_cast<int>(tray->AcceptableCookingStatus()),
                                     static_cast<int>(tray->StockType()));
}

// Picks a tray to use, for raw and cooked trays alike. The first usable tray whose side dish an
// order still needs wins at once; otherwise it is the one whose dish has the fewest completed
// portions.
QVPfPrepTrayBase* Chef::_ChooseFryerTray(const std::vector<QVPfPrepTrayBase*>& trays) const {
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    QVPfMachineBase* fryer = _machineFryerRef.get();
    if (!city || !Managers::HasInstance() || !tables || !tables->MenuInfo || !fryer) return nullptr;
    const std::vector<QVMenuType> wanted = _WantedMenus(&QVInteractableType::IsMenuTypeSide);
    std::vector<std::pair<QVPfPrepTrayBase*, QVMenuType>> candidates;
    for (QVPfPrepTrayBase* tray : trays) {
        if (!tray || tray->IsContainerSpaceEmpty()) continue;
        const QVMenuType menu = tables->MenuInfo->MenuFromIngredient(tray->StockType());
        // A dish without room in completed storage is skipped even when an order wants it, as the
        // result could not be put away.
        if (menu == QVMenuType::None || !fryer->HasSpaceToStoreCompletedMenu(menu)) continue;
        if (std::ranges::find(wanted, menu) != wanted.end()) return tray;
        candidates.emplace_back(tray, menu);
    }
    if (candidates.empty()) return nullptr;
    // On a tie the earlier tray is taken: for completed counts 4, 1 and 1 the second tray is
    // returned.
    auto fewest = std::ranges::min_element(
        candidates, {}, [city](const auto& c) { return city->CompletedMenu_GetCount(c.second); });
    return fewest->first;
}

// Picks the first fryer job that applies: fill a free grill, start a filled one, move fried items
// to cooked trays, then make side dishes from those trays. The timer is zeroed at the start, so if
// nothing applies the next look comes a full period later.
void Chef::_UpdateFryerChoose() {
    if (!_CookTimerReached(_durationCookChooseMenu)) return;
    _elapsedForCook = 0.0f;
    QVPfMachineBase* fryer = _machineFryerRef.get();
    if (!fryer) return;
    InvokeAnim(QVNPCAnimType::Staff_IdleNormal);
    const auto toCook = fryer->PrepTray_GetAvailableTrayToCook(false);
    if (toCook && !toCook->empty() && fryer->Grill_GetEmptyCountFromAll() > 0)
        return _SetCookingStatus(_QVCookingStatus::Fryer_PrepareFry);
    if (fryer->Grill_GetGrillWithReadyToWork()) return _SetCookingStatus(_QVCookingStatus::Fryer_StartFrying);
    // Finished grills count only if at least one item has a cooked tray that can take it; with no
    // such tray the chef goes on to making side dishes, which draws on those trays.
    if (const auto done = fryer->Grill_GetAllGrillWithCompletedIngredients(true)) {
        for (QVPfMachineGrillBase* grill : *done) {
            const auto items = grill ? grill->GetCookingCompleteIngredients(false, true) : std::nullopt;
            if (!items) continue;
            for (const auto& entry : *items)
                if (entry.Item && fryer->PrepTray_GetAvailableTrayToPushOf(QVCookingStatusOfItem::Cooked,
                                                                           entry.Item->InteractableType()))
                    return _SetCookingStatus(_QVCookingStatus::Fryer_MoveComplete);
        }
    }
    if (const auto cooked = fryer->PrepTray_FindAllForCookingStatus(QVCookingStatusOfItem::Cooked))
        for (QVPfPrepTrayBase* tray : *cooked)
            if (tray && !tray->IsContainerSpaceEmpty())
                return _SetCookingStatus(_QVCookingStatus::Fryer_MakeSide);
}

// Taps one tray per period and stays here while taps succeed. When no tray qualifies or the fryer
// refuses, the chef returns to choosing.
void Chef::_UpdateFryerPrepare() {
    if (!_CookTimerReached(_durationFryerPreparePeriod)) return;
    _elapsedForCook = 0.0f;
    QVPfMachineBase* fryer = _machineFryerRef.get();
    const auto trays = fryer ? fryer->PrepTray_GetAvailableTrayToCook(true) : std::nullopt;
    QVPfPrepTrayBase* tray = trays ? _ChooseFryerTray(*trays) : nullptr;
    if (!tray || !_TapTray(tray)) return _SetCookingStatus(_QVCookingStatus::Fryer_WaitChooseWhatToDo);
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
}

// Starts one ready grill per period and leaves only when none is ready. A refused tap is therefore
// repeated after the next period, without the work animation.
void Chef::_UpdateFryerStart() {
    if (!_CookTimerReached(_durationFryerStartFry)) return;
    _elapsedForCook = 0.0f;
    QVPfMachineBase* fryer = _machineFryerRef.get();
    QVPfMachineGrillBase* grill = fryer ? fryer->Grill_GetGrillWithReadyToWork() : nullptr;
    if (!grill) return _SetCookingStatus(_QVCookingStatus::Fryer_WaitChooseWhatToDo);
    if (fryer->Simulate_TapObject(QVType::FryerFryer, grill->GrillIndex, std::nullopt))
        InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
}

// Handles all finished grills in one step, tapping a grill once for each item that a cooked tray
// can take. The outcome of the final tap alone decides: if it was accepted the chef stays for
// another round, and if it was refused or no tap was made he goes back to choosing.
void Chef::_UpdateFryerMoveComplete() {
    if (!_CookTimerReached(_durationFryerMoveComplete)) return;
    _elapsedForCook = 0.0f;
    QVPfMachineBase* fryer = _machineFryerRef.get();
    const auto done = fryer ? fryer->Grill_GetAllGrillWithCompletedIngredients(true) : std::nullopt;
    bool last = false;
    if (done)
        for (QVPfMachineGrillBase* grill : *done) {
            const auto items = grill ? grill->GetCookingCompleteIngredients(false, true) : std::nullopt;
            if (!items) continue;
            for (const auto& entry : *items)
                if (entry.Item && fryer->PrepTray_GetAvailableTrayToPushOf(QVCookingStatusOfItem::Cooked,
                                                                           entry.Item->InteractableType()))
                    last = fryer->Simulate_TapObject(QVType::FryerFryer, grill->GrillIndex, std::nullopt);
        }
    if (!last) return _SetCookingStatus(_QVCookingStatus::Fryer_WaitChooseWhatToDo);
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
}

// Turns cooked trays into side dishes, one tap per period, with the same choice of tray as for
// frying. It ends when no tray qualifies or a tap is refused.
void Chef::_UpdateFryerMakeSide() {
    if (!_CookTimerReached(_durationFryerMakeSide)) return;
    _elapsedForCook = 0.0f;
    QVPfMachineBase* fryer = _machineFryerRef.get();
    const auto cooked =
        fryer ? fryer->PrepTray_FindAllForCookingStatus(QVCookingStatusOfItem::Cooked) : std::nullopt;
    QVPfPrepTrayBase* tray = cooked && QVStaticData::Instance() ? _ChooseFryerTray(*cooked) : nullptr;
    if (!tray || !_TapTray(tray)) return _SetCookingStatus(_QVCookingStatus::Fryer_WaitChooseWhatToDo);
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
}

// Returns the chef to an idle state in which _UpdateChef does nothing until a new status is set.
// The machine references are only dropped here, so a machine still held has to be released through
// TryToUnoccupySelf beforehand.
void Chef::Cleanup() {
    QVPfNPCStaffBase::Cleanup();
    _cookingMenu = QVMenuType::None;
    _cookingMenuIngredientIndex = -1;
    _chefStatus = _QVChefStatus::None;
    _cookingStatus = _QVCookingStatus::None;
    _elapsedForChefStatus = 0.0f;
    _elapsedForCook = 0.0f;
    _ClearMachineReferences();
}

} // namespace game
