/*
 * Runs a cashier as a state machine that is stepped while the cashier stands still. The saved
 * counter assignment decides the place: at a front desk it takes payment from the pending
 * customer, and at a serve table it puts waiting orders on the tray. A completed payment stores
 * the order under the serve table matching the counter, in the same list the serving side picks
 * from. Walks are ordered together with the status that should run on arrival, so the status is
 * often ahead of the cashier's position. Termination and closing time both end in a walk to the
 * spawn point, and _OnMoveOnArrival tells the two apart.
 */
#include "game/map/npc/staff/QVPfNPCStaffCashier.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/map/character/QVPaymentJudgement.h"
#include "game/map/character/QVServeMenuUnit.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPosDeviceBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/staff/StaffSupport.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"

#include <map>

namespace game {

using Cashier = QVPfNPCStaffCashier;
using Status = Cashier::_QVCashierStatus;
using QVPaymentType = DescriptorElement::QVPaymentType;
using QVMenuType = QVInteractableType::QVMenuType;

namespace {

bool IsFrontDesk(QVInteractableType::QVType type) {
    return type == QVInteractableType::QVType::Counter_FrontDesk1 ||
           type == QVInteractableType::QVType::Counter_FrontDesk2;
}

QVGameManagerStock* Stock() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Stock() : nullptr;
}

} // namespace

// The unchecked cast relies on how the ref is filled: _UpdateWaitAvailableCounter stores a front
// desk place here, which _FindWorkingPlace has already checked to be a counter. Anything else
// stored in the ref would break it.
QVPfCounterBase* Cashier::CurrentCounter() const {
    return static_cast<QVPfCounterBase*>(_currentCounter.get());
}

QVPfMenuServeTable* Cashier::CurrentMenuServeTable() const {
    return static_cast<QVPfMenuServeTable*>(_currentMenuServeTable.get());
}

// Also restarts the shared timer, so a state measures its wait from zero. Setting the current
// status again restarts the wait as well.
void Cashier::_SetCashierStatus(Status status) {
    _cashierStatus = status;
    _elapsedForCashier = 0.0f;
}

// Advances the timer by work time and does not reset it; the caller does so, mostly by changing
// status. With a period of 2 seconds and an action speed of 2, it is reached after 1 second of
// frame time. Call it at most once a frame, or time counts double.
bool Cashier::_ScaledTimerReached(float period) {
    _elapsedForCashier += _ScaledDeltaTime();
    return _elapsedForCashier >= period;
}

Cashier::QVType Cashier::_AssignedCounterType() const {
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    return city ? city->Staff().Cashier_GetWorkingCounter(_staffType) : QVType::None;
}

QVPfStaffOccupyFacilityBase* Cashier::_FindWorkingPlace(QVType counterType) const {
    QVGameManagerStock* stock = Stock();
    if (!stock || counterType == QVType::None) return nullptr;
    // A front desk is itself the working place; another counter type is first mapped to its serve
    // table. The dynamic casts turn an object of the wrong kind into null, which callers treat as
    // having no place.
    if (IsFrontDesk(counterType)) return dynamic_cast<QVPfCounterBase*>(stock->Counter_Get(counterType));
    return dynamic_cast<QVPfMenuServeTable*>(
        stock->MenuServeTable_Get(QVInteractableType::GetMenuServeTableFor(counterType)));
}

void Cashier::StartWork() {
    QVPfNPCStaffBase::StartWork();
    QVPfStaffOccupyFacilityBase* place = _FindWorkingPlace(_AssignedCounterType());
    if (!place) {
        // With no place assigned the cashier waits at the spawn point, and status None keeps
        // _UpdateState from doing anything there.
        MoveStaffTo(_spawnPosition.get(), true);
        _SetCashierStatus(Status::None);
        return;
    }
    engine::Transform* ready = place->GetStaffReadyPoint();
    if (!ready) return;
    MoveStaffTo(ready, true);
    // The place is not occupied yet. The cashier goes to the ready point first, and
    // _UpdateWaitAvailableCounter claims the place from there.
    _SetCashierStatus(Status::WaitAvailableCounter);
}

void Cashier::YieldToPlayer() {
    auto* place = dynamic_cast<QVPfStaffOccupyFacilityBase*>(_currentCounter ? _currentCounter.get()
                                                                             : _currentMenuServeTable.get());
    engine::Transform* ready = place ? place->GetStaffReadyPoint() : nullptr;
    // Without a ready point nothing changes and the cashier keeps its place.
    if (!ready) return;
    MoveStaffTo(ready, true);
    // Back in this state, the cashier tries for its assigned place again after a wait and is held
    // off as long as the player occupies it.
    _SetCashierStatus(Status::WaitAvailableCounter);
    _currentCounter = nullptr;
    _currentMenuServeTable = nullptr;
}

void Cashier::SetHiringStatus(QVHiringStatus status) {
    // Read before the base call, which changes the status that IsStaffHired looks at.
    const bool walkingHomeUnhired = _changeHiringStatusForHireTerminate && !IsStaffHired();
    QVPfNPCStaffBase::SetHiringStatus(status);
    // Hired again on its way home: its work restarts where the arrival finds it.
    if (walkingHomeUnhired && IsStaffHired()) {
        _isWorkStarted = false;
        StartWork();
        // Raised after StartWork has ordered its walk, so that the arrival runs _AfterTermination,
        // which frees the old place and reads the hire from the save. Until then the flag keeps
        // _UpdateState idle.
        _changeHiringStatusForHireTerminate = true;
    }
}

void Cashier::_OnMoveOnArrival() {
    // Tested before the termination flag: a cashier going home at closing time is destroyed on
    // arrival and does not turn into a job seeker.
    if (_cashierStatus == Status::GoBackToHome) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    if (_changeHiringStatusForHireTerminate) _AfterTermination();
}

void Cashier::_ReleaseWorkingPlace() {
    // The slot is freed just when it still names this cashier; otherwise a staff member who has
    // taken the place since would lose it.
    if (QVPfCounterBase* counter = CurrentCounter())
        if (counter->OccupiedStaff() == this) counter->UnoccupyStaff(false);
    // The pick-up table's slot too, or it would stay held by a cashier that left.
    if (QVPfMenuServeTable* table = CurrentMenuServeTable())
        if (table->OccupiedStaff() == this) table->UnoccupyStaff(false);
    _currentCounter = nullptr;
    _currentMenuServeTable = nullptr;
}

void Cashier::_AfterTermination() {
    _ReleaseWorkingPlace();
    // Lowered before the hire is restored, because SetHiringStatus reads it: a hire set while it
    // is still up would call StartWork and raise the flag again.
    _changeHiringStatusForHireTerminate = false;
    if (!_RestoreHiringFromSave()) {
        _SetCashierStatus(Status::None);
        SetHiringStatus(QVHiringStatus::JobSeeking);
        return;
    }
    QVPfStaffOccupyFacilityBase* place = _FindWorkingPlace(_AssignedCounterType());
    if (place) {
        if (engine::Transform* ready = place->GetStaffReadyPoint()) {
            MoveStaffTo(ready, true);
            _SetCashierStatus(Status::WaitAvailableCounter);
        }
        return;
    }
    // Hired again but with no working place found: the cashier idles at the spawn point with its
    // hire kept.
    if (_spawnPosition) {
        MoveStaffTo(_spawnPosition.get(), true);
        _SetCashierStatus(Status::None);
    }
}

void Cashier::_MyUpdate() {
    _UpdateMove();
    _UpdateClosingTime();
    // State timers therefore count time spent standing, not walking. The move step runs first, so
    // an arrival can be followed by a state step in the same frame.
    if (IsStandingStill()) _UpdateState();
}

bool Cashier::_MayLeaveAtClosing() const {
    if (_cashierStatus == Status::WaitAvailableCounter || _cashierStatus == Status::Checkout_WaitCustomer ||
        _cashierStatus == Status::Checkout_WaitPayFromCustomer)
        return true;
    // In the remaining states a customer still pending at the counter holds the cashier back, so a
    // payment being handled is finished first. A cashier without a counter may leave.
    QVPfCounterBase* counter = CurrentCounter();
    return !counter || !counter->PendingCustomer();
}

void Cashier::_UpdateClosingTime() {
    // The test for GoBackToHome keeps the walk from being ordered anew in each frame after
    // closing.
    if (_cashierStatus == Status::GoBackToHome || !staffsupport::IsStoreClosingTime() ||
        !_MayLeaveAtClosing())
        return;
    MoveStaffTo(_spawnPosition.get(), true);
    _SetCashierStatus(Status::GoBackToHome);
}

void Cashier::_WalkHomeOnTermination() {
    // The flag does two jobs: it stops _UpdateState from ordering this walk again, and it makes
    // the arrival run _AfterTermination.
    _changeHiringStatusForHireTerminate = true;
    MoveStaffTo(_spawnPosition.get(), true, nullptr, 0.0f);
}

void Cashier::_UpdateState() {
    // Acted on between customers and in the serving states; never inside a checkout.
    if (_hiringStatus == QVHiringStatus::HiredTerminated && _spawnPosition &&
        !_changeHiringStatusForHireTerminate) {
        // If the hire ends during Checkout_WaitAutomaticPay, for example, the cashier goes on
        // through Checkout_WaitPaymentComplete; the completed payment sets Checkout_WaitCustomer,
        // and the next state step starts the walk home.
        switch (_cashierStatus) {
        case Status::Checkout_WaitCustomer:
        case Status::WaitAvailableCounter:
        case Status::MenuServeTable_WaitToStartingServe:
        case Status::MenuServeTable_Serving:
        case Status::MenuServeTable_WaitAfterServing:
            _WalkHomeOnTermination();
            return;
        default:
            break;
        }
    }
    if (_hiringStatus == QVHiringStatus::JobSeeking || _changeHiringStatusForHireTerminate) return;
    switch (_cashierStatus) {
    case Status::WaitAvailableCounter:
        return _UpdateWaitAvailableCounter();
    case Status::Checkout_WaitCustomer:
        return _UpdateWaitCustomer();
    case Status::Checkout_WaitPayFromCustomer:
        return _UpdateWaitPayFromCustomer();
    case Status::Checkout_WaitAutomaticPay:
        return _UpdateAutomaticPay();
    case Status::Checkout_WaitPaymentComplete:
        return _UpdatePaymentComplete();
    case Status::MenuServeTable_WaitToStartingServe:
        if (_ScaledTimerReached(_durationServeInitialWait)) _SetCashierStatus(Status::MenuServeTable_Serving);
        return;
    case Status::MenuServeTable_Serving:
        return _UpdateServing();
    case Status::MenuServeTable_WaitAfterServing:
        // Plain frame time, so a higher action speed does not shorten this pause. The work
        // animation started in _ServeOrder plays until it ends.
        _elapsedForCashier += _DeltaTime();
        if (_elapsedForCashier < _durationServeWaitAfterServing) return;
        InvokeAnim(QVNPCAnimType::Staff_IdleNormal);
        _SetCashierStatus(Status::MenuServeTable_Serving);
        return;
    default:
        return;
    }
}

void Cashier::_UpdateWaitAvailableCounter() {
    _elapsedForCashier += _DeltaTime();
    if (_elapsedForCashier <= _waitCounterPeriod) return;
    // Reset before the checks, so a failed try waits a full period before the next one.
    _elapsedForCashier = 0.0f;
    // Read from the save at each try, so a changed assignment takes effect here.
    const QVType type = _AssignedCounterType();
    QVPfStaffOccupyFacilityBase* place = _FindWorkingPlace(type);
    if (!place || place->IsOccupiedByPlayer()) return;
    place->Occupy(static_cast<IQVPfNPCStaffBase*>(this));
    if (IsFrontDesk(type))
        _currentCounter = engine::Ref<engine::Component>(place);
    else
        _currentMenuServeTable = engine::Ref<engine::Component>(place);
    MoveStaffTo(place->GetStaffWorkingPoint(), true, nullptr, 0.0f);
    // Set while the walk to the working point is still to come; its step runs once the cashier
    // stands still.
    _SetCashierStatus(IsFrontDesk(type) ? Status::Checkout_WaitCustomer
                                        : Status::MenuServeTable_WaitToStartingServe);
}

void Cashier::_UpdateWaitCustomer() {
    QVPfCounterBase* counter = CurrentCounter();
    IQVPfNPCCustomer* customer = counter ? counter->PendingCustomer() : nullptr;
    auto* payer = dynamic_cast<IQVPfNPCCustomerCheckout*>(customer);
    // The timer below advances just in frames with an unpaid customer at the counter. A non-null
    // payer also proves that counter and customer are non-null for the rest of the method.
    if (!payer || payer->DidPaymentComplete()) return;
    if (!_ScaledTimerReached(_durationWaitCustomer)) return;
    // A customer who already has a payment pending is not asked a second time.
    if (counter->PendingPaymentType() == QVPaymentType::None) {
        QVGameManager* manager = QVGameManager::Instance();
        const float total = manager ? manager->UtilCalculateTotalPriceOfMenu(customer->MenuToOrder()) : 0.0f;
        payer->RequestPayment(total, counter, false);
    }
    _SetCashierStatus(Status::Checkout_WaitPayFromCustomer);
}

void Cashier::_UpdateWaitPayFromCustomer() {
    QVPfCounterBase* counter = CurrentCounter();
    if (counter && counter->PendingCustomer() && counter->PendingPaymentType() != QVPaymentType::None)
        _SetCashierStatus(Status::Checkout_WaitAutomaticPay);
}

void Cashier::_UpdateAutomaticPay() {
    if (!_ScaledTimerReached(_durationAutomaticPay)) return;
    QVPfCounterBase* counter = CurrentCounter();
    IQVPfNPCCustomer* customer = counter ? counter->PendingCustomer() : nullptr;
    // The customer may have gone during the wait. The cashier then starts over from claiming its
    // place.
    if (!customer) {
        _SetCashierStatus(Status::WaitAvailableCounter);
        return;
    }
    // The payer may be null here; the device is then set up without a hand to take the payment
    // method from.
    auto* payer = dynamic_cast<IQVPfNPCCustomerCheckout*>(customer);
    if (payer) {
        payer->PaymentMethod_Hide();
        payer->InvokeAnimWaitInCounter();
    }
    if (QVPfPosDeviceBase* pos = counter->PosDevice())
        pos->SetPaymentMethod(counter->PendingPaymentType(), counter->PendingPaymentTotalPrice(),
                              counter->PendingPaymentCash(),
                              payer ? payer->GetParentHandOfPaymentMethod() : nullptr);
    InvokeAnim(QVNPCAnimType::Staff_Checkout);
    _SetCashierStatus(Status::Checkout_WaitPaymentComplete);
}

void Cashier::_UpdatePaymentComplete() {
    QVPfCounterBase* counter = CurrentCounter();
    if (!counter || !counter->PendingCustomer()) return;
    // The timer is not cleared when it runs out. If _CompletePayment returns without changing the
    // status, the next frame gets here again at once.
    if (!_ScaledTimerReached(_durationCheckout)) return;
    InvokeAnim(QVNPCAnimType::Staff_IdleNormal);
    _CompletePayment();
}

void Cashier::_CompletePayment() {
    // The tip, the report, the money and the waiting order land together or not at all.
    const SaveTransaction booking;
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    if (!city || !archive) return;
    QVPfCounterBase* counter = CurrentCounter();
    QVPfPosDeviceBase* pos = counter ? counter->PosDevice() : nullptr;
    IQVPfNPCCustomer* customer = counter ? counter->PendingCustomer() : nullptr;
    // Up to here nothing has been changed, so an early return leaves the payment pending for
    // another try.
    if (!pos || !customer) return;
    const QVPaymentType type = counter->PendingPaymentType();
    const float total = counter->PendingPaymentTotalPrice();
    const float cash = counter->PendingPaymentCash();
    // Exactly what is owed: the change for cash, the total keyed in for card.
    const float amount = type == QVPaymentType::Cash         ? cash - total
                         : type == QVPaymentType::CreditCard ? total
                                                             : 0.0f;
    if (type == QVPaymentType::Cash) pos->SetPaymentCashGiving(amount);
    const QVPaymentJudgement verdict = JudgePayment(type, total, cash, amount, archive->Items().GetMoney());
    auto* payer = dynamic_cast<IQVPfNPCCustomerCheckout*>(customer);
    auto* atCounter = dynamic_cast<IQVPfNPCCustomerAtCounter*>(customer);
    if (!verdict.correct) {
        // Only a payment type other than card or cash fails; the cashier tries again next frame.
        if (payer) {
            payer->PlaySfxPaymentResult(false);
            payer->InvokeAnim(QVNPCAnimType::Customer_Payment_Fail);
            payer->ShowChatDialogEmojiWith(DescriptorElement::QVNPCEmotionType::Angry);
        }
        return;
    }
    if (QVPfUIPaymentErrorMessage* line = QVPfUIPaymentErrorMessage::Instance()) line->HideErrorMessage(0.0f);
    pos->NotifyPaymentCorrect(false);
    if (payer) {
        payer->InvokeAnim(QVNPCAnimType::Customer_Payment_Success);
        payer->ShowChatDialogEmojiWith(DescriptorElement::QVNPCEmotionType::Happy);
    }
    if (atCounter) {
        atCounter->SetDidPaymentComplete(true);
        atCounter->TryToLeaveCounterTip(counter, false);
    }
    pos->NotifyCustomerLeave();
    // Copied, because the list is needed by the report, the stored order and the task check, the
    // last of them after the counter has let the customer go.
    const std::vector<QVMenuType> menus = customer->MenuToOrder();
    const DescriptorElement::QVCustomerType customerType = customer->CustomerType();
    QVTaskMyGameMain* task = _parentTask;
    if (task) task->DailyReport_AddCheckout(menus, customerType);
    ArchiveItems& items = archive->Items();
    items.SetMoney(items.GetMoney() + verdict.received);
    items.Save();
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, verdict.received);
    // The key is the serve table type derived from this counter, the same mapping
    // _FindWorkingPlace uses, so a cashier at that table finds the order.
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVInteractableType::GetMenuServeTableFor(counter->InteractableType()),
        customer->CurrentCustomerOrderID(), customer->ID(), customerType, verdict.received,
        atCounter ? atCounter->TipOnCounter() : 0.0f, atCounter ? atCounter->TipOnTable() : 0.0f, menus,
        true);
    // Comes after the price, tips and order have been read from the counter and its customer. The
    // counter is then free for the next one.
    counter->ClearCustomer();
    _SetCashierStatus(Status::Checkout_WaitCustomer);
    if (task && task->CanUseInCheckoutTask(&menus))
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_CheckoutCustomer);
}

// ---- serving at the drive-thru and delivery tables

std::uint64_t Cashier::_ChooseOrderToServe() const {
    // An order ID of 0 means that there is nothing to serve now.
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    QVPfMenuServeTable* table = CurrentMenuServeTable();
    if (!city || !table) return 0;
    const QVType tableType = table->MenuServeTableType();
    ArchiveCityDataCustomerWaitingMenu& waiting = city->CustomerWaitingMenu();
    auto ready = [city](const ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData& data) {
        if (data.OrderedMenu.empty()) return false;
        std::map<QVMenuType, int> need;
        for (QVMenuType menu : data.OrderedMenu)
            ++need[menu];
        // Repeated menus are counted together: an order of A, A, B needs two of A and one of B, so
        // a single A in stock holds it back.
        for (const auto& [menu, count] : need)
            if (city->CompletedMenu_GetCount(menu) < count) return false;
        // Booked is not enough: a baked pizza is booked a moment before its box reaches the rack.
        return HasAllMenusInHand(need);
    };
    if (tableType == QVType::MenuServeTable_DriveThru) {
        // The cars queue in order: only the oldest order counts, those already on the table included.
        const auto all = waiting.GetAllCustomerWaitingMenu(tableType, false);
        if (!all || all->empty() || !all->front()) return 0;
        const auto& oldest = *all->front();
        // When the oldest order is on the table already or not ready, later ones wait even if they
        // could be served.
        if (waiting.MenuServeTable_HasOrderInTable(tableType, oldest.OrderID) || !ready(oldest)) return 0;
        return oldest.OrderID;
    }
    const auto open = waiting.GetAllCustomerWaitingMenu(tableType, true);
    if (!open) return 0;
    // Here an unready order does not block the others; the first ready one in list order is taken.
    for (const auto& data : *open)
        if (data && ready(*data)) return data->OrderID;
    return 0;
}

void Cashier::_UpdateServing() {
    if (!_ScaledTimerReached(_durationServeServingPeriod)) return;
    // Reset whether or not an order goes out, so a failed try waits another full period.
    _elapsedForCashier = 0.0f;
    const std::uint64_t orderID = _ChooseOrderToServe();
    if (orderID != 0 && _ServeOrder(orderID)) _SetCashierStatus(Status::MenuServeTable_WaitAfterServing);
}

bool Cashier::_ServeOrder(std::uint64_t orderID) {
    // The tray, the stock taken and the experience land together: a kill between them must not serve twice.
    const SaveTransaction booking;
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    QVPfMenuServeTable* table = CurrentMenuServeTable();
    // The full tray and the missing managers are ruled out before any stock is taken, as nothing
    // below puts stock back.
    if (!Managers::HasInstance() || !QVGameManager::HasInstance() || !QVStaticData::Instance() || !city ||
        !table || table->Tray_IsFull())
        return false;
    const QVType tableType = table->MenuServeTableType();
    const auto* record = city->CustomerWaitingMenu().GetCustomerWaitingMenuOf(tableType, orderID);
    if (!record) return false;
    QVServeMenuCounts counts;
    for (QVMenuType menu : record->OrderedMenu)
        ++counts[menu];
    if (counts.empty()) return false;
    // An order goes out whole or waits for the next try.
    QVServeSaveChanges changes;
    // Fills changes along with taking the menus; they are written by WriteServeSaveChanges below,
    // after the tray and the handled order are recorded.
    if (!TakeMenusOutOfStorage(counts, &transform(), changes)) return false;
    InvokeAnim(QVNPCAnimType::Staff_Chef_Work);
    table->Tray_TryToPutMenuOnTray(orderID, DescriptorElement::QVCustomerOrderType::ToGo, counts, true);
    city->CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        tableType, orderID, DescriptorElement::QVCustomerOrderType::ToGo, true);
    if (_parentTask) _parentTask->AddStoreExpByServing(1);
    WriteServeSaveChanges(changes);
    table->Refresh();
    // Sent once for each different menu with its count: A, A, B gives A with 2 and B with 1.
    for (const auto& [menu, count] : counts)
        Messenger::Broadcast<QVMenuType, int>(GameEvent::EVENT_COMPLETED_MENU_CONSUMED, menu, count);
    return true;
}

void Cashier::Cleanup() {
    QVPfNPCStaffBase::Cleanup();
    _currentCounter = nullptr;
    _currentMenuServeTable = nullptr;
    // With status None the state step does nothing until a new status is set.
    _cashierStatus = Status::None;
    _elapsedForCashier = 0.0f;
}

} // namespace game
