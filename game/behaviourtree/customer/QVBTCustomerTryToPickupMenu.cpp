/*
 * Runs the pick-up as a small state machine driven by ticks. Starting enters PickingReady; when
 * that wait ends the tray or bag is popped off the table, the order's waiting records are removed
 * and saved, and the later stages hand the item to the customer and set its pose. The item and its
 * order type are kept between ticks, because the stages that use them run later than the pop.
 */
#include "game/behaviourtree/customer/QVBTCustomerTryToPickupMenu.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;
using QVType = QVInteractableType::QVType;

void QVBTCustomerTryToPickupMenu::declareParameters(engine::bt::Parameters& params) {
    params.add("_durationPickingReady", _durationPickingReady);
    params.add("_durationAnimPickingStart", _durationAnimPickingStart);
    params.add("_durationAnimPickingEnd", _durationAnimPickingEnd);
    params.add("_durationPickingWaitAfterComeplte", _durationPickingWaitAfterComeplte);
}

void QVBTCustomerTryToPickupMenu::onWake() {
    _status = _QVPickingStatus::None;
}

void QVBTCustomerTryToPickupMenu::onStart() {
    _Enter(_QVPickingStatus::PickingReady);
    _table = customertask::FrontServeTable();
    _customer = customertask::Customer(*this);
    // Drops the item of an earlier run so that it cannot be served again.
    _trayOrBag.reset();
}

bool QVBTCustomerTryToPickupMenu::_Elapsed(float duration) const {
    // The small tolerance absorbs rounding. For example, 1.2f widened to double is about
    // 1.20000005, so an elapsed time of exactly 1.2 would otherwise miss by one tick.
    return time() - _stageStartTime + 1e-6 >= duration;
}

void QVBTCustomerTryToPickupMenu::_Enter(_QVPickingStatus status) {
    _status = status;
    // Timing restarts at the tick that changes stage, so overshoot adds up: if the 0.5 s wait ends
    // on a tick at 0.6 s, the following 1.0 s stage ends at 1.6 s at the earliest.
    _stageStartTime = time();
}

TaskStatus QVBTCustomerTryToPickupMenu::_TakeOffTable(QVPfNPCCustomer& customer) {
    QVPfMenuServeTable* table = _table.get();
    if (!table) return TaskStatus::Failure;
    const std::uint64_t orderID = customer.CurrentCustomerOrderID();
    ArchiveCityDataWrapper* city = customertask::CityData();
    // Checked before the pop, so the tray stays on the table when there is no order or no city
    // data to update.
    if (orderID == 0 || !city) return TaskStatus::Success;
    QVPfMenuServeCustomerTrayOrBag* trayOrBag = table->Tray_PopupTray(orderID, &table->transform(), false);
    if (!trayOrBag) return TaskStatus::Success;
    _trayOrBag = trayOrBag;
    _orderType = trayOrBag->OrderTypeOnTray();
    auto& waiting = city->CustomerWaitingMenu();
    waiting.MenuServeTable_RemoveHandledOrderID(QVType::MenuServeTable_Front, orderID, false);
    waiting.RemoveCustomerWaitingMenu(QVType::MenuServeTable_Front, orderID, false);
    // Both removals reach the save together.
    waiting.Save();
    customer.InvokeAnimPickUp(trayOrBag->transform().position());
    _Enter(_QVPickingStatus::PickingStart);
    return TaskStatus::Running;
}

TaskStatus QVBTCustomerTryToPickupMenu::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    // A customer that is gone ends the task with success, at whichever stage it was.
    if (!customer) return TaskStatus::Success;
    // A tick advances by one stage at most, so even with all durations at zero the pick-up takes
    // four ticks.
    switch (_status) {
    case _QVPickingStatus::PickingReady:
        if (!_Elapsed(_durationPickingReady)) return TaskStatus::Running;
        return _TakeOffTable(*customer);
    case _QVPickingStatus::PickingStart:
        if (!_Elapsed(_durationAnimPickingStart)) return TaskStatus::Running;
        customer->PerformMenuServing(_trayOrBag.get(), _orderType, true);
        _Enter(_QVPickingStatus::PickingEnd);
        return TaskStatus::Running;
    case _QVPickingStatus::PickingEnd:
        if (!_Elapsed(_durationAnimPickingEnd)) return TaskStatus::Running;
        customer->InvokeAnim(QVNPCAnimType::Customer_IdleNormal);
        // Only a ForHere order adds the holding pose on top of the idle one.
        if (_orderType == DescriptorElement::QVCustomerOrderType::ForHere)
            customer->InvokeAnim(QVNPCAnimType::Customer_Upper_Holding);
        _Enter(_QVPickingStatus::PickingComplete);
        return TaskStatus::Running;
    case _QVPickingStatus::PickingComplete:
        if (!_Elapsed(_durationPickingWaitAfterComeplte)) return TaskStatus::Running;
        _stageStartTime = time();
        return TaskStatus::Success;
    case _QVPickingStatus::None:
        break;
    }
    return TaskStatus::Success;
}

} // namespace game
