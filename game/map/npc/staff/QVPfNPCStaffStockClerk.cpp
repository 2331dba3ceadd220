/*
 * Runs a clerk who carries stock boxes, as a state machine driven by _MyUpdate: wait at a ready
 * point, search for a box, walk to it, pick it up, decide where it goes, then fill a machine,
 * shelve it, trash it or put it back. States run just while the clerk stands still, so their
 * timers count from arrival rather than departure. A failed placement returns to the decision,
 * which chooses afresh. Dropping, trashing and shelving each end with the held reference cleared,
 * the staff registration withdrawn and the game manager's held mark unset.
 */
#include "game/map/npc/staff/QVPfNPCStaffStockClerk.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/map/character/QVPlaceStockItem.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/npc/staff/StaffSupport.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

namespace game {

using Clerk = QVPfNPCStaffStockClerk;
using Status = Clerk::_QVStockClerkStatus;

namespace {

// Null while no game manager exists, so callers test this one pointer instead of the manager and
// its stock part separately.
QVGameManagerStock* Stock() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Stock() : nullptr;
}

QVGameManagerStaff* StaffRegistry() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Staff() : nullptr;
}

} // namespace

// ---- lifecycle

void Clerk::StartWork() {
    QVPfNPCStaffBase::StartWork();
    _WalkToNearestReadyPoint();
}

// Zeroing the timer belongs to the state change: _TimerReached never resets it, so time left over
// from the previous state would cut the new state's first period short.
void Clerk::_SetStatus(_QVStockClerkStatus status) {
    _stockClerkStatus = status;
    _elapsed = 0.0f;
}

// Leaves the state and its timer alone. A state that sets its successor and then pauses therefore
// delays the first run of that successor.
void Clerk::_Pause(float duration) {
    _waitStatus = _QVWaitStatus::Wait;
    _remainedTimeForWating = duration;
}

// Stays true on later calls until _elapsed is zeroed, either through _SetStatus or by hand in a
// state that repeats its step.
bool Clerk::_TimerReached(float period) {
    _elapsed += _ScaledDeltaTime();
    return _elapsed >= period;
}

// With no ready point nothing changes, not even the state, so the state that called this runs
// again on the next update.
void Clerk::_WalkToNearestReadyPoint() {
    engine::Transform* ready = _NearestReadyPoint();
    if (!ready) return;
    MoveStaffTo(ready, true);
    _SetStatus(Status::Ready);
}

// Two walks to the spawn position end here with different results: going home at closing time
// destroys the clerk, while the end of a hiring leads to _AfterTermination. The first is tested
// first, so closing time wins when both apply.
void Clerk::_OnMoveOnArrival() {
    if (_stockClerkStatus == Status::Common_GoBackToHome) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    if (_changeHiringStatusForHireTerminate) _AfterTermination();
}

// The flag is cleared first so that later arrivals do not end the hiring again. If the save still
// yields a hiring the clerk carries on working, otherwise it stays here as a job seeker.
void Clerk::_AfterTermination() {
    _changeHiringStatusForHireTerminate = false;
    if (_RestoreHiringFromSave()) {
        _WalkToNearestReadyPoint();
        return;
    }
    _SetStatus(Status::Ready);
    SetHiringStatus(QVHiringStatus::JobSeeking);
}

void Clerk::Cleanup() {
    QVPfNPCStaffBase::Cleanup();
    if (QVPfContainerBox* held = _currentHoldingBox.get())
        _WithdrawRegistration(held->GetCurrentContainingItemType());
    // Must run before _currentHoldingBox is cleared, because it compares the target with the held
    // box to decide whether the reservation may be lifted.
    _ReleaseTargetBox();
    _currentHoldingBox = nullptr;
    _currentTargetTrashCan = nullptr;
    _currentMachineToPlace = nullptr;
    _currentBoxShelf = nullptr;
    _originalBoxPickupPosition = glm::vec3(0.0f);
}

// ---- every frame

void Clerk::_MyUpdate() {
    // A pause stops everything below, including walking and the closing time check. Closing time
    // is checked before the state runs, so no new errand starts in the frame the clerk is sent
    // home.
    if (_UpdatePause()) return;
    _UpdateMove();
    _UpdateClosingTime();
    if (IsStandingStill()) _UpdateStockClerk();
}

bool Clerk::_UpdatePause() {
    if (_waitStatus != _QVWaitStatus::Wait) return false;
    _remainedTimeForWating -= _ScaledDeltaTime();
    if (_remainedTimeForWating > 0.0f) return true;
    _remainedTimeForWating = 0.0f;
    _waitStatus = _QVWaitStatus::None;
    return false;
}

void Clerk::_UpdateClosingTime() {
    // The state test makes this happen once; without it the clerk would be sent home again on each
    // update until it arrives.
    if (_stockClerkStatus == Status::Common_GoBackToHome || !staffsupport::IsStoreClosingTime()) return;
    ContainerBox_TryToDrop();
    _ReleaseTargetBox();
    MoveStaffTo(_spawnPosition.get(), true);
    _SetStatus(Status::Common_GoBackToHome);
}

void Clerk::_UpdateStockClerk() {
    if (_hiringStatus == QVHiringStatus::JobSeeking) return;
    if (_hiringStatus == QVHiringStatus::HiredTerminated) {
        ContainerBox_TryToDrop();
        _ReleaseTargetBox();
        if (!_spawnPosition) return;
        // Tells _OnMoveOnArrival that this walk ends the hiring. The branch is not repeated on the
        // way, since _UpdateStockClerk is skipped while the clerk moves.
        _changeHiringStatusForHireTerminate = true;
        MoveStaffTo(_spawnPosition.get(), true, nullptr, 0.0f);
        return;
    }
    switch (_stockClerkStatus) {
    case Status::Ready:
        return _UpdateReady();
    case Status::FindBoxToPickupInstantly:
        return _UpdateFindBox();
    case Status::MovingToPickUpBox:
        return _UpdateMovingToPickUpBox();
    case Status::DecideWhatToDoAtPickUpBox:
        return _DecideWhereHeldBoxGoes();
    case Status::MovingToPlaceOnMachine:
        return _UpdateAtMachine();
    case Status::MovingToPlaceOnBoxShelf:
        return _UpdateAtBoxShelf();
    case Status::MovingToTrashCan:
        return _UpdateAtTrashCan();
    case Status::MovingToDropBox:
        return _UpdateAtDropPoint();
    case Status::None:
    case Status::Common_GoBackToHome:
        return;
    }
}

// ---- the states

void Clerk::_UpdateReady() {
    _elapsed += _ScaledDeltaTime();
    if (_elapsed <= _durationAtReady) return;
    // The clerk is already at its ready point, so a search that finds nothing should just restart
    // the wait here. Searches that follow an errand set the flag instead and walk back.
    _backToReadyWhenNoBoxToPickUp = false;
    _SetStatus(Status::FindBoxToPickupInstantly);
}

void Clerk::_UpdateFindBox() {
    QVPfContainerBox* box = ContainerBox_FindBoxToCarry();
    if (!box) {
        if (_backToReadyWhenNoBoxToPickUp)
            _WalkToNearestReadyPoint();
        else
            _SetStatus(Status::Ready);
        return;
    }
    _currentTargetBox = box;
    _currentTargetBoxType = box->GetCurrentContainingItemType();
    MoveStaffTo(&box->transform(), false, nullptr, _stoppingDistance);
    _SetStatus(Status::MovingToPickUpBox);
}

void Clerk::_UpdateMovingToPickUpBox() {
    if (!_TimerReached(_durationToPickupBox) || !QVGameManager::Instance()) return;
    QVPfContainerBox* box = _currentTargetBox.get();
    // The box may have vanished or become unavailable during the walk. It is then given up and
    // another is searched for at once, without the wait at a ready point.
    if (!box || !ContainerBox_Pickup(box)) {
        _ReleaseTargetBox();
        _backToReadyWhenNoBoxToPickUp = true;
        _SetStatus(Status::FindBoxToPickupInstantly);
        return;
    }
    _SetStatus(Status::DecideWhatToDoAtPickUpBox);
    // At 0.75 s this outlasts the 0.5 s the box needs to reach the hands, so the clerk does not
    // set off while it is still moving there.
    _Pause(_durationWaitPickupBox);
}

// Tries the destinations in a fixed order: trash can for an empty box, then a machine that takes
// the item, then a free shelf, and last the spot the box came from. The placing states come back
// here when they cannot go on, so a box emptied at a machine goes to the can on the next pass.
// Without a can the state is kept and the search repeats, with the box still in hand.
void Clerk::_DecideWhereHeldBoxGoes() {
    QVPfContainerBox* box = _currentHoldingBox.get();
    if (!box) return _WalkToNearestReadyPoint();
    QVGameManagerStock* stock = Stock();
    if (!stock) return;
    if (box->IsEmptyBox()) {
        // Only the player's outdoor cans take boxes; the customers' indoor cans do not.
        QVPfTrashCanBase* can = stock->FindNearestTrashCan(transform().position(), true, false);
        if (!can) return;
        _currentTargetTrashCan = can;
        MoveStaffTo(&can->transform(), true, &can->transform(), _stoppingDistance);
        return _SetStatus(Status::MovingToTrashCan);
    }
    auto* machine = dynamic_cast<QVPfMachineBase*>(stock->FindMachineToFillWith(
        QVInteractableType::QVCookingStatus::Raw, box->GetCurrentContainingItemType(), false));
    if (machine) {
        _currentMachineToPlace = machine;
        MoveStaffTo(machine->GetStaffVisitingPoint(), true, &machine->transform(), _stoppingDistance);
        return _SetStatus(Status::MovingToPlaceOnMachine);
    }
    if (QVPfBoxStorageContainer* shelf = stock->FindBoxStorageToFill()) {
        _currentBoxShelf = shelf;
        MoveStaffTo(shelf->GetStaffVisitingPoint(), true, &shelf->transform(), _stoppingDistance);
        return _SetStatus(Status::MovingToPlaceOnBoxShelf);
    }
    MoveStaffTo(_originalBoxPickupPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false);
    _SetStatus(Status::MovingToDropBox);
}

// Does one step per period. The first opens the box and pauses, so the first item follows about
// 1.75 s later (0.75 s pause plus a new 1 s period), and further items come 1 s apart. When an
// item cannot be given, the decision is made again.
void Clerk::_UpdateAtMachine() {
    if (!_TimerReached(StockPlaceBasePeriod)) return;
    // Reset by hand because the state stays the same between items; otherwise one item would go in
    // on each update once the first period had passed.
    _elapsed = 0.0f;
    QVPfContainerBox* box = _currentHoldingBox.get();
    if (!box) {
        _backToReadyWhenNoBoxToPickUp = true;
        _SetStatus(Status::FindBoxToPickupInstantly);
        return _Pause(_durationWaitPickupBox);
    }
    QVPfMachineBase* machine = _currentMachineToPlace.get();
    if (machine && !box->IsBoxOpened()) {
        box->OpenBox(true);
        return _Pause(_durationWaitPickupBox);
    }
    if (machine && _GiveOneItemToMachine(machine)) return;
    _SetStatus(Status::DecideWhatToDoAtPickUpBox);
    _Pause(_durationWaitPickupBox);
}

void Clerk::_UpdateAtBoxShelf() {
    if (!_TimerReached(_durationAtBoxShelf)) return;
    QVPfContainerBox* box = _currentHoldingBox.get();
    if (!box) return _WalkToNearestReadyPoint();
    if (!box->IsEmptyBox()) {
        QVPfBoxStorageContainer* shelf = _currentBoxShelf.get();
        // Read before the box is handed over, so the registration is withdrawn under the type the
        // clerk held it for.
        const QVType type = box->GetCurrentContainingItemType();
        if (shelf && shelf->FindEmptyStorageIndex() >= 0 && _PlaceOnBoxShelf(shelf)) {
            _currentHoldingBox = nullptr;
            _WithdrawRegistration(type);
            _backToReadyWhenNoBoxToPickUp = true;
            return _SetStatus(Status::FindBoxToPickupInstantly);
        }
        _currentBoxShelf = nullptr;
    }
    _SetStatus(Status::DecideWhatToDoAtPickUpBox);
    _Pause(_durationWaitPickupBox);
}

void Clerk::_UpdateAtTrashCan() {
    if (!_TimerReached(_durationToDropBox)) return;
    QVPfContainerBox* box = _currentHoldingBox.get();
    if (!box) return _WalkToNearestReadyPoint();
    QVPfTrashCanBase* can = _currentTargetTrashCan.get();
    if (box->IsEmptyBox() && can) {
        if (ContainerBox_Trash(can)) {
            _backToReadyWhenNoBoxToPickUp = true;
            return _SetStatus(Status::FindBoxToPickupInstantly);
        }
        // Tried again after the next period.
        _elapsed = 0.0f;
        return;
    }
    // Reached when the box is no longer empty or the can is gone, so the box is put down here
    // instead of being thrown away.
    ContainerBox_TryToDrop();
    _WalkToNearestReadyPoint();
}

void Clerk::_UpdateAtDropPoint() {
    if (!_TimerReached(_durationToDropBox)) return;
    ContainerBox_TryToDrop();
    _WalkToNearestReadyPoint();
}

// ---- boxes

QVPfContainerBox* Clerk::ContainerBox_FindBoxToCarry() {
    QVGameManagerStock* stock = Stock();
    return stock ? stock->FindContainerBoxForStockClerkToCarry(this, true, true) : nullptr;
}

bool Clerk::ContainerBox_Pickup(QVPfContainerBox* box) {
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    // The refusals all come before the first change to the box, so a failed pickup leaves it as it
    // was and the caller has just the target to release.
    if (!city || !box || !box->CanPickUp()) return false;
    engine::Transform* carry = _parentBox ? _parentBox.get() : &transform();
    box->transform().setParent(carry, true);
    box->SetInteractable(false);
    box->EnableGravity(false);
    box->ShowOutline(false, true);
    box->StopTrackingTransform();
    box->OnPickUp();
    // The target is cleared directly, not through _ReleaseTargetBox, which would lift the
    // reservation and withdraw the registration of a box the clerk now carries.
    _currentTargetBox = nullptr;
    _currentTargetBoxType = QVType::None;
    _currentHoldingBox = box;
    if (QVGameManagerStaff* staff = StaffRegistry())
        staff->StockClerkBoxToFill_Register(this, box->GetCurrentContainingItemType());
    // Taken before the box leaves its slot and starts moving into the hands.
    // _DecideWhereHeldBoxGoes walks back to this point when nothing else can take the box.
    _originalBoxPickupPosition = box->transform().position();
    if (QVGameManager* manager = QVGameManager::Instance()) manager->ContainerBox_SetHeldByStaff(box->ID());

    QVPfBoxStorageBase* slot = box->BoxStorageRef();
    if (QVPfBoxStorageContainer* shelf = slot ? slot->StorageContainerRef.get() : nullptr) {
        slot->PopupBox(carry);
        city->BoxShelf().TryToRemoveBoxFromShelf(shelf->ID(), slot->StorageIndex, box->ID(), true);
        box->SetBoxStorageRef(nullptr);
        // Off the shelf the box has no resting pose of its own yet: a save taken while it is carried puts
        // it down where the clerk took it.
        QVTransformValue pose;
        pose.OriginalPosition = transform().position();
        pose.OriginalRotation = box->transform().rotation();
        pose.OriginalScale = glm::vec3(1.0f);
        city->StockContainerBox().SetTransformValue(box->ID(), pose, true);
    }
    box->DO_LocalMove(0.0f, _durationBoxIntoHands, true, box->StaffOffsetPos(), true,
                      engine::eulerDegreesToQuat(box->StaffOffsetRotate()));
    InvokeAnim(QVNPCAnimType::Staff_Upper_Holding_Box);
    return true;
}

// Undoes the pickup: held mark, registration, interaction, gravity, parent and transform tracking.
// Returns false without a held box, so callers may use it without checking first.
bool Clerk::ContainerBox_TryToDrop() {
    QVPfContainerBox* box = _currentHoldingBox.get();
    if (!box || !staffsupport::CityData()) return false;
    if (QVGameManager* manager = QVGameManager::Instance()) manager->ContainerBox_SetUnheldByStaff(box->ID());
    _WithdrawRegistration(box->GetCurrentContainingItemType());
    box->SetInteractable(true);
    box->EnableGravity(true);
    if (QVGameManagerStock* stock = Stock())
        box->transform().setParent(stock->RootInteractableObject(), true);
    box->AddForce(glm::vec3(0.0f));
    box->OnDrop();
    box->StartTrackingTransform();
    _currentHoldingBox = nullptr;
    InvokeAnim(QVNPCAnimType::Staff_Upper_None);
    return true;
}

bool Clerk::ContainerBox_Trash(QVPfTrashCanBase* trashCan) {
    QVPfContainerBox* box = _currentHoldingBox.get();
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!box || !trashCan || !city) return false;
    const std::uint64_t id = box->ID();
    const QVType type = box->GetCurrentContainingItemType();
    // The save goes first. If it refuses, nothing in the scene has changed yet, the clerk still
    // holds the box and _UpdateAtTrashCan can try again.
    if (!city->StockContainerBox().RemoveBox(id, true)) return false;
    trashCan->OpenTrashCan(true, _durationTrashEffect);
    // The can answers its own transform when it has no indicator point.
    engine::Transform* indicator = trashCan->GetIndicatorPoint();
    const bool hasIndicator = indicator && indicator != &trashCan->transform();
    if (QVGameManagerStock* stock = Stock())
        stock->RemoveInteractableObject(id, _durationTrashEffect, !hasIndicator);
    // Either way the box leaves the clerk's hands at once, so it does not follow the clerk while
    // the 0.5 s effect plays. The fade is started here just when there is an indicator point to
    // fade at.
    if (hasIndicator) {
        box->transform().setParent(indicator);
        box->DoLocalFadeOut(0.0f, _durationTrashEffect, true);
    } else {
        box->transform().setParent(trashCan->transform().parent());
    }
    InvokeAnim(QVNPCAnimType::Staff_Upper_None);
    if (QVGameManager* manager = QVGameManager::Instance()) manager->ContainerBox_SetUnheldByStaff(id);
    _WithdrawRegistration(type);
    _currentHoldingBox = nullptr;
    return true;
}

bool Clerk::_GiveOneItemToMachine(QVPfMachineBase* machine) {
    QVPfContainerBox* box = _currentHoldingBox.get();
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!Managers::HasInstance() || !city || !box || !machine) return false;
    // Both saves must be able to book the unit before the item leaves the box: an item the helper moved
    // into the tray and the save then refused would stay there unbooked, and a clerk that keeps trying
    // would empty the box in sight while its save still holds the stock, and then throw it away.
    if (city->StockContainerBox().GetStockCount(box->ID()) <= 0 ||
        !city->StockMachine().MachineOf(machine->ID()))
        return false;
    const QVType type = box->GetCurrentContainingItemType();
    if (PlaceOneStockItemIntoMachine(*box, *machine) != QVPlaceStockResult::Placed) return false;
    machine->TryToShowUIFillTrayByRV();
    if (_parentTask) _parentTask->UserTask_ProcessComplete(QVTaskType::QVTask::Task_PlaceStockOnShelf, type);
    // A drink counts as a finished menu once its ingredient is in the machine.
    QVStaticData* tables = QVStaticData::Instance();
    if (QVInteractableType::IsIngredientTypeDrink(type) && tables && tables->MenuInfo) {
        const QVInteractableType::QVMenuType menu = tables->MenuInfo->MenuFromIngredient(type);
        if (menu != QVInteractableType::QVMenuType::None)
            Messenger::Broadcast<QVInteractableType::QVMenuType, int>(
                GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, menu, 1);
    }
    return true;
}

// Leaves _currentHoldingBox and the registration to _UpdateAtBoxShelf, which clears both on true.
// On false the clerk still holds the box.
bool Clerk::_PlaceOnBoxShelf(QVPfBoxStorageContainer* shelf) {
    QVPfContainerBox* box = _currentHoldingBox.get();
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!Managers::HasInstance() || !city || !box || !shelf) return false;
    const int index = shelf->FindEmptyStorageIndex();
    QVPfBoxStorageBase* slot = index >= 0 ? shelf->GetStorageOf(index) : nullptr;
    if (!slot || slot->IsFull() || !slot->AddBox(box, true)) return false;
    // An opened box is closed on the shelf, in the save as well as in the scene, so the two agree.
    if (box->IsBoxOpened()) {
        city->StockContainerBox().SetIsOpened(box->ID(), false, true);
        box->CloseBox(true);
    }
    if (QVGameManager* manager = QVGameManager::Instance()) manager->ContainerBox_SetUnheldByStaff(box->ID());
    box->OnDrop();
    InvokeAnim(QVNPCAnimType::Staff_Upper_None);
    city->BoxShelf().AddBoxInShelf(shelf->ID(), slot->StorageIndex, box->ID(), true);
    return true;
}

void Clerk::_ReleaseTargetBox() {
    // A box already in the clerk's hands keeps its reservation.
    if (QVPfContainerBox* box = _currentTargetBox.get(); box && box != _currentHoldingBox.get())
        box->SetIsBoxReserved(false);
    _WithdrawRegistration(_currentTargetBoxType);
    _currentTargetBox = nullptr;
    _currentTargetBoxType = QVType::None;
}

void Clerk::_WithdrawRegistration(QVType itemType) {
    if (QVGameManagerStaff* staff = StaffRegistry()) staff->StockClerkBoxToFill_Unregister(this, itemType);
}

} // namespace game
