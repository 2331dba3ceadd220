/*
 * Runs an unattended checkout as a small state machine driven by update. After a short idle it
 * waits for a registered customer, asks for payment once the request time has passed and there is
 * room for another waiting order, then completes the payment after a second wait. Completion books
 * the sale, files the order for pick-up, releases the customer and returns to waiting. One timer
 * serves all the states, so each change of state must also reset it.
 */
#include "game/map/interactable/Kiosk/QVPfKioskBase.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/NPCServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

namespace game {

void QVPfKioskBase::describe(engine::FieldList<QVPfKioskBase>& fields) {
    fields.inherit<QVPfCounterBase>()
        .field("_durationToRequestCheckout", &QVPfKioskBase::_durationToRequestCheckout)
        .field("_durationToCompleteCheckout", &QVPfKioskBase::_durationToCompleteCheckout);
}

void QVPfKioskBase::update() {
    // Runs before the simulation, so a status set in this hook already applies in the same frame.
    _MyUpdate();
    _UpdateCheckoutSimulation(engine().time().deltaTime);
}

// The timer is cleared with the status; otherwise time left from the last state would count
// towards the next customer's wait.
void QVPfKioskBase::_BackToWaitCustomer() {
    _elapsed = 0.0f;
    _TransitSimulationStatusTo(_QVCheckoutSimulationStatus::WaitCustomer);
}

void QVPfKioskBase::_UpdateCheckoutSimulation(float deltaTime) {
    switch (_checkoutSimulationStatus) {
    case _QVCheckoutSimulationStatus::None:
        _elapsed += deltaTime;
        if (_elapsed > kIdleBeforeWaiting) _BackToWaitCustomer();
        return;
    case _QVCheckoutSimulationStatus::WaitCustomer:
        _UpdateWaitCustomer(deltaTime);
        return;
    case _QVCheckoutSimulationStatus::WaitCheckoutComplete:
        // A customer taken away mid-wait (back in the pool or destroyed) would hold the kiosk for good.
        if (_IsPendingCustomerGone()) {
            _ForgetCustomerAndPayment();
            _BackToWaitCustomer();
            return;
        }
        _elapsed += deltaTime;
        // The price comes from the inherited pending payment and is not worked out again here.
        if (_elapsed >= _durationToCompleteCheckout) _OnPaymentComplete(_pendingPaymentTotalPrice);
        return;
    }
}

void QVPfKioskBase::_UpdateWaitCustomer(float deltaTime) {
    // The wait counts only while a customer is registered, so each one starts from zero.
    if (!PendingCustomer()) {
        _elapsed = 0.0f;
        return;
    }
    // A registered customer parked in the pool is gone too.
    if (_IsPendingCustomerGone()) {
        _ForgetCustomerAndPayment();
        _elapsed = 0.0f;
        return;
    }
    _elapsed += deltaTime;
    if (_elapsed < _durationToRequestCheckout) return;
    _TryToRequestPayment();
}

void QVPfKioskBase::_TryToRequestPayment() {
    IQVPfNPCCustomer* customer = PendingCustomer();
    // With nothing to order yet the timer is left running, so the request is tried again on the
    // next frame.
    if (!customer || customer->MenuToOrder().empty()) return;
    if (!Managers::HasInstance() || !QVGameManager::HasInstance()) return;
    QVGameManager* manager = QVGameManager::Instance();
    ArchiveCityDataWrapper* city = services::CityData();
    const bool room =
        city && city->CustomerWaitingMenu().GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Front) <
                    manager->City_GetStoreMenuWaitPointMaxCount();
    if (!room) {
        // Winds the timer back instead of clearing it. With a request time of 1.0 it becomes -1.0,
        // and two seconds pass before it reaches 1.0 again. A missing city takes this path too.
        _elapsed = _durationToRequestCheckout - kRetryDelay;
        return;
    }
    const float total = manager->UtilCalculateTotalPriceOfMenu(customer->MenuToOrder());
    _elapsed = 0.0f;
    // The status changes before the customer is told, so code reached from the notice already sees
    // the kiosk waiting for completion.
    _TransitSimulationStatusTo(_QVCheckoutSimulationStatus::WaitCheckoutComplete);
    if (auto* atCounter = _PendingCustomerAtCounter()) atCounter->Kiosk_NotifyReady(total, this);
}

// The total the kiosk computed is booked as it is, without rounding again.
void QVPfKioskBase::_OnPaymentComplete(float total) {
    // The tip, the report, the money and the waiting order land together or not at all.
    const SaveTransaction booking;
    IQVPfNPCCustomer* customer = PendingCustomer();
    ArchiveCityDataWrapper* city = services::CityData();
    // Leaving here resets neither status nor timer, so a later update can try the completion
    // again.
    if (!customer || !city) return;
    IQVPfNPCCustomerAtCounter* atCounter = _PendingCustomerAtCounter();
    if (atCounter) {
        atCounter->SetDidPaymentComplete(true);
        // The tip has to be settled before the order is filed, because the filed entry reads both
        // tip amounts from the customer.
        atCounter->TryToLeaveCounterTip(this, false);
    }
    // A copy, since the customer is released below while the quest check still needs the list.
    const std::vector<QVMenuType> menus = customer->MenuToOrder();
    QVTaskMyGameMain* task = ParentTask();
    if (task) {
        // Each menu is booked as its own sale, so a recipe ordered twice is reported twice. The
        // customer is counted once, as a car or as a person.
        for (QVMenuType menu : menus)
            task->DailyReport_AddIncomeForSales(menu, false);
        if (DescriptorElement::IsCustomerTypeCar(customer->CustomerType()))
            task->DailyReport_AddCustomerCarCount(false);
        else
            task->DailyReport_AddCustomerCount(false);
    }
    ArchiveItems& items = Managers::Instance()->Archive()->Items();
    items.SetMoney(items.GetMoney() + total);
    items.Save();
    // The first event carries the new balance, the second only the amount just earned.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, total);
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVType::MenuServeTable_Front, customer->CurrentCustomerOrderID(), customer->ID(),
        customer->CustomerType(), total, atCounter ? atCounter->TipOnCounter() : 0.0f,
        atCounter ? atCounter->TipOnTable() : 0.0f, menus, true);
    // The customer is let go only after the order has taken its ids, type and tips.
    _ForgetCustomerAndPayment();
    _BackToWaitCustomer();
    // The quest is completed last, when the kiosk is already free for the next customer. The save
    // transaction is still open here, as it lasts until the function returns.
    if (task && task->CanUseInCheckoutTask(&menus))
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_CheckoutCustomer);
}

void QVPfKioskBase::Cleanup() {
    QVPfCounterBase::Cleanup();
    _elapsed = 0.0f;
    // Goes back to the idle state rather than to waiting, so the kiosk pauses again before it
    // serves anyone.
    _TransitSimulationStatusTo(_QVCheckoutSimulationStatus::None);
}

} // namespace game
