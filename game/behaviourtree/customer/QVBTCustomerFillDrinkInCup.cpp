/*
 * Runs a timed state machine along one fixed path: each stage waits out its duration, and its
 * action runs at the end, on the way into the next stage. onStart fixes the machine and the drink,
 * then the cup travels from the pool to the machine, on to the tray, and is destroyed at the end.
 * _drinkMachine is a plain pointer, so it is used only while _drinkMachineHandle still holds the
 * machine's component.
 */
#include "game/behaviourtree/customer/QVBTCustomerFillDrinkInCup.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;
using Stage = QVBTCustomerFillDrinkInCup::_QVDrinkFillStatus;

void QVBTCustomerFillDrinkInCup::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentDrinkMachine", CurrentDrinkMachine);
    params.add("InitialDelayForStarting", InitialDelayForStarting);
    params.add("DurationStartFilling_Start", DurationStartFilling_Start);
    params.add("DurationStartFilling_End", DurationStartFilling_End);
    params.add("DurationFilling", DurationFilling);
    params.add("DurationEndFilling_Start", DurationEndFilling_Start);
    params.add("DurationEndFilling_End", DurationEndFilling_End);
}

void QVBTCustomerFillDrinkInCup::onStart() {
    _Enter(Stage::None);
    QVPfMachineBase* machine =
        btsupport::Holds(CurrentDrinkMachine) ? CurrentDrinkMachine->value().get() : nullptr;
    _drinkMachine = customertask::DrinkMachine(machine);
    // The handle stays null when the machine offers no drink interface, so testing the handle
    // alone covers both a wrong machine and one that has gone.
    _drinkMachineHandle = _drinkMachine ? machine : nullptr;
    _drinkType = QVInteractableType::QVMenuType::None;
    if (QVPfNPCCustomer* customer = customertask::Customer(*this))
        for (QVInteractableType::QVMenuType menu : customer->GetMenuToOrder())
            if (QVInteractableType::IsMenuTypeDrink(menu)) {
                _drinkType = menu;
                break;
            }
}

void QVBTCustomerFillDrinkInCup::_Enter(Stage status) {
    _status = status;
    // Each stage is timed from the tick that entered it, so a late frame delays the following
    // stages instead of shortening them.
    _stageStartTime = time();
}

// With the defaults the cup is placed at 1.0 s, the drink pours from 1.5 s to 5.5 s, the cup is
// taken at 6.0 s and cleared at 6.5 s.
float QVBTCustomerFillDrinkInCup::_DurationOf(Stage status) const {
    switch (status) {
    case Stage::None:
        return InitialDelayForStarting;
    case Stage::StartFilling_Start:
        return DurationStartFilling_Start;
    case Stage::StartFilling_End:
        return DurationStartFilling_End;
    case Stage::Filling:
        return DurationFilling;
    case Stage::EndFilling_Start:
        return DurationEndFilling_Start;
    case Stage::EndFilling_End:
        return DurationEndFilling_End;
    case Stage::Complete:
        break;
    }
    return 0.0f;
}

void QVBTCustomerFillDrinkInCup::_PutCupUnderOutlet() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    if (!customer || _drinkType == QVInteractableType::QVMenuType::None) return;
    // Kept in _tray because the later stages work on this tray without asking the customer for it
    // again.
    if (auto* carried = dynamic_cast<QVPfMenuServeTableTray*>(customer->PeekCustomerTray())) _tray = carried;
    QVPfMenuServeTableTray* tray = _tray.get();
    if (!tray) return;
    Managers* managers = Managers::Instance();
    ObjectPoolManager* pool = managers ? managers->ObjectPool() : nullptr;
    auto* cup = pool ? pool->PopupCustomerCup<QVPfCustomerCupBase>(_drinkType, false, &customer->transform())
                     : nullptr;
    if (cup) {
        cup->SetMenuType(_drinkType);
        // Placed at the tray before the machine receives it, so the cup starts out from there.
        cup->transform().setPosition(tray->transform().position());
        IQVPfMachineDrinkForCustomer* machine = _drinkMachineHandle ? _drinkMachine : nullptr;
        // A cup that no machine accepts has no other holder here, so it is destroyed at once.
        if (!machine || !machine->PushCustomerCup(cup, DurationEndFilling_End)) cup->DestroySelf(0.0f, 0.0f);
    }
    // _ClearTemporaryCup switches this back in the last stage, so the two calls belong together.
    // It happens even if no cup could be had.
    tray->ShowAllDrinkMenu(false);
}

void QVBTCustomerFillDrinkInCup::_TakeFilledCup() {
    IQVPfMachineDrinkForCustomer* machine = _drinkMachineHandle ? _drinkMachine : nullptr;
    QVPfMenuServeTableTray* tray = _tray.get();
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    if (!machine || !tray || !customer) return;
    // The machine may have no cup to give, for example when it refused the one offered earlier.
    // The tray then gets nothing.
    if (QVPfCustomerCupBase* cup = machine->PopupCustomerCup(_drinkType, &customer->transform()))
        tray->PushTemporaryCup(cup, DurationEndFilling_End);
}

void QVBTCustomerFillDrinkInCup::_ClearTemporaryCup() {
    QVPfMenuServeTableTray* tray = _tray.get();
    if (!tray) return;
    // The poured cup serves only this scene. It goes before the tray's own drinks are shown again,
    // so the two do not appear together.
    if (QVPfCustomerCupBase* cup = tray->PopUpTemporaryCup(nullptr)) cup->DestroySelf(0.0f, 0.0f);
    tray->ShowAllDrinkMenu(true);
}

// A missing machine skips the action but not the stage change, so the task cannot get stuck
// waiting for one.
void QVBTCustomerFillDrinkInCup::_OnStageDone() {
    IQVPfMachineDrinkForCustomer* machine = _drinkMachineHandle ? _drinkMachine : nullptr;
    switch (_status) {
    case Stage::None:
        _Enter(Stage::StartFilling_Start);
        return;
    case Stage::StartFilling_Start:
        _PutCupUnderOutlet();
        _Enter(Stage::StartFilling_End);
        return;
    case Stage::StartFilling_End:
        if (machine) machine->TryToStartFillCustomerCup(_drinkType);
        _Enter(Stage::Filling);
        return;
    case Stage::Filling:
        if (machine) machine->TryToStopFillCustomerCup(_drinkType);
        _Enter(Stage::EndFilling_Start);
        return;
    case Stage::EndFilling_Start:
        _TakeFilledCup();
        _Enter(Stage::EndFilling_End);
        return;
    case Stage::EndFilling_End:
        _ClearTemporaryCup();
        _Enter(Stage::Complete);
        return;
    case Stage::Complete:
        return;
    }
}

TaskStatus QVBTCustomerFillDrinkInCup::onTick() {
    // At most one stage ends per tick. Even a zero duration or a very long frame therefore runs
    // the actions one by one and in order, and the tick that enters Complete also returns Success.
    if (_status != Stage::Complete && time() - _stageStartTime + 1e-6 >= _DurationOf(_status)) _OnStageDone();
    return _status == Stage::Complete ? TaskStatus::Success : TaskStatus::Running;
}

void QVBTCustomerFillDrinkInCup::onPause(bool paused) {
    if (paused)
        _pausedAt = time();
    else
        _stageStartTime += time() - _pausedAt;
}

} // namespace game
