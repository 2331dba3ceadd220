// Taking over counters, machines and pick-up tables, and leaving them again.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/controller/ControllerGame.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVInteractionType = QVInteractableType::QVInteractionType;
using Facility = QVPfStaffOccupyFacilityBase;

enum class FacilityKind { Counter, Machine, MenuServeTable };

QVGameManagerStock* Stock() {
    return QVGameManager::HasInstance() ? QVGameManager::Instance()->Stock() : nullptr;
}

// The waiting customer's payment item, offered while the player worked the counter, is withdrawn.
void WithdrawPaymentItem(QVPfCounterBase* counter) {
    // A null counter, a counter with no pending customer and a customer without the checkout
    // interface all end as a null payer, so the caller may pass the result of a failed cast.
    auto* payer = dynamic_cast<IQVPfNPCCustomerCheckout*>(counter ? counter->PendingCustomer() : nullptr);
    if (!payer) return;
    payer->PaymentMethod_ShowOutline(false);
    payer->PaymentMethod_SetInteractable(false);
}

} // namespace

// ---- the stock registry's lookups ----

Facility* QVPfCharacterPlayer::_FindCounter(QVType type) const {
    QVGameManagerStock* stock = Stock();
    return stock ? dynamic_cast<Facility*>(stock->Counter_Get(type)) : nullptr;
}

Facility* QVPfCharacterPlayer::_FindMenuServeTable(QVType type) const {
    QVGameManagerStock* stock = Stock();
    return stock ? dynamic_cast<Facility*>(stock->MenuServeTable_Get(type)) : nullptr;
}

// Looks in the stock registry first and falls back to a scan of the scene. ID 0 stands for no
// machine and is refused before either search.
Facility* QVPfCharacterPlayer::_FindMachine(std::uint64_t id) const {
    if (id == 0) return nullptr;
    QVGameManagerStock* stock = Stock();
    if (auto* machine = stock ? dynamic_cast<Facility*>(stock->Machine_Get(id)) : nullptr) return machine;
    // A machine not registered yet (the restore registers the store's own late) is still in the scene.
    for (Facility* facility : engine().findObjectsOfType<Facility>()) {
        if (facility->ID() == id &&
            QVInteractableType::IsInteractableKindMachine(facility->InteractableType()))
            return facility;
    }
    return nullptr;
}

// ---- the six actions ----

bool QVPfCharacterPlayer::_HandleInteractableActionStartCashierDeskCheckout(Facility* counter) {
    // The checkout status, the action menu and the exit button change after _OccupyFacility has
    // succeeded, so a refused counter leaves no half-entered checkout behind.
    if (!_OccupyFacility(counter)) return false;
    _playerCheckoutStatus = QVPlayerCheckoutStatus::Checkout_WaitCustomer;
    _currentCounter = engine::Ref<Facility>(counter);
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowInteractableButtons(false);
    // The exit button gets the counter's type as its parameter, while a machine's gets its ID.
    // Both travel in a std::any, so whoever unpacks the parameter must ask for exactly the type
    // put in here.
    _TryToShowUIExitFacility(QVInteractionType::Counter_StopCheckout, counter->InteractableType());
    _OnOccupySomething(counter);
    return true;
}

bool QVPfCharacterPlayer::_HandleInteractableActionOccupyMachine(Facility* machine) {
    if (!machine) return false;
    if (machine->IsOccupiedByStaff()) machine->UnoccupyStaff(true);
    // The quest counts entering the machine even when the occupy below fails.
    if (QVTaskMyGameMain* task = ParentTask())
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_EnterMachineToCook,
                                       machine->InteractableType());
    if (!_OccupyFacility(machine)) return false;
    _currentMachine = engine::Ref<Facility>(machine);
    if (QVTaskMyGameMain* task = ParentTask())
        task->UI_PendingCustomerOrder_SetCurrentWorkingMachine(machine->InteractableType());
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowInteractableButtons(false);
    _TryToShowUIExitFacility(QVInteractionType::Machine_Unoccupy, machine->ID());
    _OnOccupySomething(machine);
    return true;
}

// Entering the pick-up table opens the serving app instead of an exit button. Closing the app is a
// way out: its close callback reaches _OnMenuServeTableAppClosed, which runs the stop action.
bool QVPfCharacterPlayer::_HandleInteratableActionStartMenuServeTable(Facility* table) {
    if (!_OccupyFacility(table)) return false;
    _currentMenuServeTable = engine::Ref<Facility>(table);
    if (auto* old = dynamic_cast<IQVPfUIMenuServeTableApp*>(_uiMenuServeTableApp.get())) old->DestroySelf();
    _uiMenuServeTableApp = {};
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    auto* app = pool ? pool->PopupObject<IQVPfUIMenuServeTableApp>(
                           QVObjectPoolItemType::QVPfUIMenuServeTableApp, &transform())
                     : nullptr;
    if (app) {
        _uiMenuServeTableApp = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(app));
        using Row = IQVPfUIMenuServeTableAppItem;
        app->SetOnButtonServeMenu(_Bound<IQVPfMenuServeTable*, Row*>(
            [this](IQVPfMenuServeTable* t, Row* row) { _OnButtonServeMenu(t, row); }));
        app->SetOnButtonServeMenuDisabled(_Bound<IQVPfMenuServeTable*, Row*>(
            [this](IQVPfMenuServeTable* t, Row* row) { _OnButtonServeMenuDisabled(t, row); }));
        // The close callback holds a Ref and tests it, because the app may close after the player
        // object is gone, when a bare this would dangle.
        engine::Ref<QVPfCharacterPlayer> self(this);
        app->ShowDialog(dynamic_cast<IQVPfMenuServeTable*>(table),
                        [self](IQVPfMenuServeTable*, IQVPfUIMenuServeTableApp*) {
                            if (self) self->_OnMenuServeTableAppClosed();
                        });
    }
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowInteractableButtons(false);
    _OnOccupySomething(table);
    return true;
}

void QVPfCharacterPlayer::_ClearPendingCircle() {
    if (QVObjectPoolItemBase* circle = _uiPendingCircle.get()) circle->DestroySelf(0.0f, 0.0f);
    _uiPendingCircle = {};
}

// _LeaveFacility must run while _currentCounter is still set: it compares the facility with that
// handle to decide whether to clear the payment method and withdraw the customer's payment item.
// Emptying the handle first would skip both.
bool QVPfCharacterPlayer::_HandleInteractableActionStopCashierDeskCheckout(Facility* counter) {
    _ClearPendingCircle();
    if (!_LeaveFacility(counter, true)) return false;
    _playerCheckoutStatus = QVPlayerCheckoutStatus::None;
    _currentCounter = {};
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowInteractableButtons(true);
    _RefreshInteractableActions();
    _OnUnoccupySometing(counter);
    return true;
}

bool QVPfCharacterPlayer::_HandleInteractableActionUnccupyMachine(Facility* machine) {
    _ClearPendingCircle();
    // False suppresses the step back that counters and pick-up tables take, so the player leaves a
    // machine from where they stand.
    if (!_LeaveFacility(machine, false)) return false;
    _currentMachine = {};
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowInteractableButtons(true);
    _RefreshInteractableActions();
    if (QVTaskMyGameMain* task = ParentTask())
        task->UI_PendingCustomerOrder_SetCurrentWorkingMachine(QVType::None);
    _OnUnoccupySometing(machine);
    return true;
}

bool QVPfCharacterPlayer::_HandleInteratableActionStopMenuServeTable(Facility* table) {
    if (auto* app = dynamic_cast<IQVPfUIMenuServeTableApp*>(_uiMenuServeTableApp.get())) app->DestroySelf();
    _uiMenuServeTableApp = {};
    if (!_LeaveFacility(table, true)) return false;
    _RefreshInteractableActions();
    _currentMenuServeTable = {};
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ShowInteractableButtons(true);
    _OnUnoccupySometing(table);
    return true;
}

// Runs when the app reports that it has closed. Emptying the handle first makes the stop action
// find no app, so it does not destroy one that is already closing. With no table occupied, nothing
// else happens.
void QVPfCharacterPlayer::_OnMenuServeTableAppClosed() {
    _uiMenuServeTableApp = {};
    if (Facility* table = _currentMenuServeTable.get()) _HandleInteratableActionStopMenuServeTable(table);
}

// ---- the shared protocol ----

bool QVPfCharacterPlayer::_OccupyFacility(Facility* facility) {
    // Common entry for the three occupy actions. A refusal leaves input, camera, outline and
    // reticle as they were, though a staff member working there has already been sent off by then.
    // _LeaveFacility gives back the input, the camera and the reticle.
    if (!facility) return false;
    // A machine's staff member has already yielded before the quest report.
    if (facility->IsOccupiedByStaff()) facility->UnoccupyStaff(true);
    if (!facility->Occupy(static_cast<IQVPfCharacterPlayer*>(this))) return false;
    EnableInput(false);
    _ActivateCamera(facility->GetVirtualCameraForPlayer());
    if (QVPfInteractableObjectBase* target = _currentTargetInteractable.get())
        target->ShowOutline(false, false);
    if (_aim) _aim->ShowAimUI(false);
    return true;
}

bool QVPfCharacterPlayer::_LeaveFacility(Facility* facility, bool reposition) {
    // The tests run left to right, so Unoccupy is called just for a facility the player holds. A
    // false result means that the player's input, position and camera were not touched.
    if (!facility || !facility->IsOccupiedByPlayer() || !facility->Unoccupy()) return false;
    EnableInput(true);
    // The flag doubles as a hint to the facility's kind. A machine passes false and gets true
    // here; a counter passes true and matches _currentCounter, so true again; a pick-up table
    // passes true, does not match and gets false, which leaves tutorial and payment method alone.
    const bool counterOrMachine = reposition ? facility == _currentCounter.get() : true;
    if (counterOrMachine) {
        _TryToClearCheckoutTutorial();
        _TryToClearPaymentMethod();
    }
    if (facility == _currentCounter.get()) WithdrawPaymentItem(dynamic_cast<QVPfCounterBase*>(facility));
    if (reposition) _RepositionBehind(facility);
    // Read after the repositioning, so that the horizontal look target starts from the heading the
    // player has now and not from the one held before the facility was entered.
    _targetRotateH = engine::quatToEulerDegrees(transform().rotation()).y;
    _ActivateCamera(_virtualCamera.get());
    if (_aim) _aim->ShowAimUI(true);
    return true;
}

// Puts the player behind the working spot, looking along the working direction. With p = (10, 0,
// 5), d = (0, 0, 2) and an offset of 1, n is (0, 0, 1), the position becomes (10, 0, 4) and the
// look-at point (10, 0, 6).
void QVPfCharacterPlayer::_RepositionBehind(Facility* facility) {
    const glm::vec3 p = facility->GetStaffWorkingPosition();
    const glm::vec3 d = facility->GetStaffWorkingDirection();
    const float length = glm::length(d);
    // A direction of almost no length is not divided by that length, which could give infinite or
    // NaN coordinates. n becomes zero instead, and the player lands on the working position
    // itself.
    const glm::vec3 n = length > 1e-5f ? d / length : glm::vec3(0.0f);
    const glm::vec3 position = p - n * _offsetCameraForUnoccupyFacility;
    SetPosition(position);
    SetLookAt(position + d);
}

// The three occupy actions call this last, and the three stop actions call its counterpart below.
// The pair must stay balanced, or the door detector and the character controller remain switched
// off after the player has left.
void QVPfCharacterPlayer::_OnOccupySomething(engine::Component* /*obj*/) {
    if (QVPfDoorDetectorCollider* door = _doorDetectorCollider.get()) door->EnableCollider(false);
    EnableCharacterController(false);
    // The quest's pointers would only stand in the facility's view.
    if (QVTaskMyGameMain* task = ParentTask()) task->TryToShowTargetIndicator(false);
}

void QVPfCharacterPlayer::_OnUnoccupySometing(engine::Component* /*obj*/) {
    if (QVPfDoorDetectorCollider* door = _doorDetectorCollider.get()) door->EnableCollider(true);
    EnableCharacterController(true);
    if (QVTaskMyGameMain* task = ParentTask()) task->TryToShowTargetIndicator(true);
    if (Managers::HasInstance())
        if (ADManagerBase* ad = Managers::Instance()->AD()) ad->ShowInterstitial(0);
}

void QVPfCharacterPlayer::_ActivateCamera(engine::Component* camera) const {
    ControllerGame* controller = gameController();
    if (!camera || !controller) return;
    if (auto* cameras = dynamic_cast<IControllerCameraManager*>(controller->MyCameraManager()))
        cameras->ActivateNewCamera(camera, false, engine::BlendStyle::Linear, 0.0f);
}

// ---- the exit button ----

void QVPfCharacterPlayer::_TryToShowUIExitFacility(QVInteractionType actionType,
                                                   const std::any& actionParam) {
    // One exit button at a time: while one is up, a further request is dropped and the first keeps
    // its action and parameter.
    if (_uiQueryExitFacility) return;
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    auto* exit = pool ? pool->PopupObject<IQVPfUIQueryExitFacility>(
                            QVObjectPoolItemType::QVPfUIQueryExitFacility, &transform())
                      : nullptr;
    if (!exit) return;
    _uiQueryExitFacility = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(exit));
    exit->SetOnButtonExitFacility(_Bound<QVInteractionType, const std::any&>(
        [this](QVInteractionType type, const std::any& param) { _OnButtonExitFacility(type, param); }));
    // Closing the button empties the handle, which is what lets the next facility get past the
    // test at the top and show its own.
    exit->ShowDialogBox(
        actionType, actionParam,
        _Bound<IQVPfUIQueryExitFacility*>([this](IQVPfUIQueryExitFacility*) { _uiQueryExitFacility = {}; }));
}

void QVPfCharacterPlayer::_OnButtonExitFacility(QVInteractionType actionType, const std::any& actionParam) {
    _OnInvokeInteractionType(actionType, actionParam);
}

} // namespace game
