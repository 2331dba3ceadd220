/*
 * Each frame first checks whether the store has closed and then runs one step of a status machine
 * that moves the car by distance along a Bezier path. At the order station the order is paid and
 * booked in the archive; its id later finds the tray on the drive-thru table, and picking the tray
 * up removes the booking. The stages share one timer, _elapsed, which restarts when the status
 * changes. SetDrivingPath has to come before StartMoving, which does nothing without a path, and
 * Cleanup puts the car back to Ready for its next use.
 */
#include "game//map/npc/car/QVPfNPCCustomerCar.h"
#include "game/map/gamemanager/StockKindServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

namespace {

using BodyPoint = QVPfNPCBodyPointManager::QVBodyPointType;

// True without the service holder: only a holder can say the store is closed.
bool StoreOpenOrUnknown() {
    if (!Managers::HasInstance()) return true;
    // A holder without an archive reads as closed, unlike a missing holder.
    ArchiveManager* archive = Managers::Instance()->Archive();
    return archive && archive->Util_IsStoreOpenedAndOpeningTime();
}

QVGameManagerStock* Stock() {
    return QVGameManager::HasInstance() ? QVGameManager::Instance()->Stock() : nullptr;
}

// Null without a game manager or stock, or when the stock's table is of another type; the stages
// that use it test for that.
QVPfMenuServeTable* DriveThruTable() {
    QVGameManagerStock* stock = Stock();
    return stock ? dynamic_cast<QVPfMenuServeTable*>(
                       stock->MenuServeTable_Get(QVPfNPCCustomerCar::_menuServeTable))
                 : nullptr;
}

} // namespace

// ---- Set-up by the customer sub-manager ---------------------------------------------------------------

void QVPfNPCCustomerCar::SetDrivingPath(engine::BezierPathComponent* path, IQVPfNPCCustomerCar* frontCar,
                                        float distanceToOrderStation, float distanceToCounter) {
    _drivingPath = path;
    // The concrete type is needed because IsBlockedByFrontCar reads the other car's status and
    // distance. A null or foreign car gives no link and the id 0.
    auto* front = dynamic_cast<QVPfNPCCustomerCar*>(frontCar);
    _frontCar = front;
    _frontCarID = front ? front->ID() : 0;
    _distanceToOrderStation = distanceToOrderStation;
    _distanceToCounter = distanceToCounter;
    // The trip counts as finished 0.1 short of the path's length, so a path of 60 ends at 59.9.
    // Without a path the earlier value stays.
    if (path) _distanceToEnd = path->length() - 0.1f;
}

void QVPfNPCCustomerCar::StartMoving(engine::Transform* /*startPoint*/, engine::Transform* /*exitPoint*/,
                                     bool /*canVisitStore*/) {
    // Without a path the status is left alone, so a car fresh from Cleanup stays Ready and the
    // status machine does nothing with it.
    if (!_drivingPath) return;
    _currentDistanceInPath = 0.0f;
    _SetWheelSpeed(0.0f);
    _SetCarStatus(_QVCarStatus::MoveToOrderStation);
}

// Skips the order station, so the order is not made and paid a second time. Neither the path nor
// the order id is set here: without a path the car cannot move, and with the id 0 it would wait
// for its tray without end.
void QVPfNPCCustomerCar::RestoreCarToWaitingMenu(float movedDistance) {
    _currentDistanceInPath = movedDistance;
    _SetCarStatus(_QVCarStatus::MoveToCounter);
}

// ---- Lifecycle ----------------------------------------------------------------------------------------

void QVPfNPCCustomerCar::_MyAwake() {
    QVPfNPCCustomer::_MyAwake();
    if (_driver && _parentForFood) _VerifyOnAwake();
}

void QVPfNPCCustomerCar::_MyStart() {
    QVPfNPCCustomer::_MyStart();
}

void QVPfNPCCustomerCar::InitializeObjectPool() {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->AnimDriveIdle();
}

// Undoes what the last trip set up. Ready also stops a car behind from being held back by this
// one. The counter is only forgotten here; telling it is up to _UnoccupyCounterImmediately and
// _ForgetCounterOnClosing.
void QVPfNPCCustomerCar::Cleanup() {
    QVPfNPCCustomer::Cleanup();
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->Cleanup();
    if (QVPfNPCBodyPointManager* points = _bodyPointManager.get()) points->Cleanup();
    _drivingPath = nullptr;
    _currentDistanceInPath = 0.0f;
    _distanceToEnd = 5.0f;
    _carStatus = _QVCarStatus::Ready;
    _distanceToOrderStation = 5.0f;
    _distanceToCounter = 10.0f;
    _currentCounter = nullptr;
    _frontCar = nullptr;
    _frontCarID = 0;
    _elapsed = 0.0f;
}

void QVPfNPCCustomerCar::_MyUpdate() {
    const float dt = engine().time().deltaTime;
    // The closing check goes first, so a car it sends away already drives off in the same frame.
    _UpdateForStoreClosingTime(dt);
    _UpdateForCarStatus(dt);
}

QVPfCounterBase* QVPfNPCCustomerCar::CurrentCounter() const {
    return _currentCounter.get();
}

// ---- What the driver shows ----------------------------------------------------------------------------

engine::Transform* QVPfNPCCustomerCar::GetParentHandOfPaymentMethod() const {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) return driver->GetParentHandOfPaymentMethod();
    return QVPfNPCCustomer::GetParentHandOfPaymentMethod();
}

void QVPfNPCCustomerCar::PlaySfxPaymentResult(bool success) {
    // The sound depends on whether the driver is female, so without a driver none is played.
    QVPfNPCCustomerCarDriver* driver = _driver.get();
    if (!driver || !Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySfxCustomer_PaymentResult(success, driver->IsFemale());
}

void QVPfNPCCustomerCar::PlaySfxPaymentResultWityJoy() {
    QVPfNPCCustomerCarDriver* driver = _driver.get();
    if (!driver || !Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySfxCustomer_PaymentResultWithJoy(driver->IsFemale());
}

void QVPfNPCCustomerCar::_OnShowPaymentPassover(QVPaymentType paymentType, bool isRequestByPlayer) {
    QVPfNPCCustomerCarDriver* driver = _driver.get();
    if (!driver) return;
    driver->PaymentMethod_SetMethod(paymentType);
    driver->PaymentMethod_Show();
    // The outline and the tapping go together: the item reacts to the player only when the player
    // is the one asked to take the payment.
    driver->PaymentMethod_ShowOutline(isRequestByPlayer);
    driver->PaymentMethod_SetInteractable(isRequestByPlayer);
    driver->AnimDrivePassOver();
}

void QVPfNPCCustomerCar::PaymentMethod_Show() {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->PaymentMethod_Show();
}

void QVPfNPCCustomerCar::PaymentMethod_Hide() {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->PaymentMethod_Hide();
}

void QVPfNPCCustomerCar::PaymentMethod_ShowOutline(bool show) {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->PaymentMethod_ShowOutline(show);
}

void QVPfNPCCustomerCar::PaymentMethod_SetInteractable(bool interactable) {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->PaymentMethod_SetInteractable(interactable);
}

bool QVPfNPCCustomerCar::PaymentMethod_IsTapped() const {
    const QVPfNPCCustomerCarDriver* driver = _driver.get();
    return driver && driver->PaymentMethod_IsTapped();
}

bool QVPfNPCCustomerCar::PerformMenuServing(QVPfMenuServeCustomerTrayOrBag* trayOrBag,
                                            QVCustomerOrderType orderType, bool /*withEffect*/) {
    // The car takes one tray at a time; while it holds one, a further call changes nothing and
    // returns false.
    if (_customerTrayOrBagRef) return false;
    _customerTrayOrBagRef = trayOrBag;
    _currentCustomerOrderType = orderType;
    QVPfNPCCustomerCarDriver* driver = _driver.get();
    QVPfNPCBodyPointManager* points = driver ? driver->BodyPointManager() : nullptr;
    // Without a driver or body points the tray is still recorded and the call still succeeds; it
    // is just not placed in the figure's hands or at its waist.
    if (points && trayOrBag) {
        const BodyPoint point =
            orderType == QVCustomerOrderType::ForHere ? BodyPoint::Waist : BodyPoint::RightHand;
        points->PushObject(point, trayOrBag, false, true);
    }
    return true;
}

void QVPfNPCCustomerCar::InvokeAnimWaitInCounter() {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->AnimDriveWaitInLine();
}

// ---- Driving ------------------------------------------------------------------------------------------

void QVPfNPCCustomerCar::_SetCarStatus(_QVCarStatus status) {
    // Setting the current status again does not restart the timer, so a repeated call cannot
    // stretch a wait.
    if (status == _carStatus) return;
    _carStatus = status;
    _elapsed = 0.0f;
}

bool QVPfNPCCustomerCar::IsBlockedByFrontCar() const {
    // The link counts only while the linked car is still the same car on the path: a car that left the
    // path is Ready, and one the pool handed out again carries another id.
    const QVPfNPCCustomerCar* front = _frontCar.get();
    if (!front || front->ID() != _frontCarID || front->_carStatus == _QVCarStatus::Ready) return false;
    // Only a car ahead holds this one back, so two cars never wait for each other.
    const float gap = front->_currentDistanceInPath - _currentDistanceInPath;
    // With this car at 20, a linked car at 26 blocks it (gap 6), while one at 29 (gap 9) or at 18
    // (gap -2) does not.
    return gap >= 0.0f && gap <= _minDistanceBetweenCars;
}

// Sets the speed first and then the position from it, so a car that becomes blocked slows down
// before it moves.
bool QVPfNPCCustomerCar::_MoveCarForward(float deltaTime) {
    QVStaticData* tables = QVStaticData::Instance();
    if (!tables || !tables->StoreOption) return false;
    // Braking is ten times as strong as speeding up: over a step of 0.1 a car at 6 drops to 1 when
    // blocked and rises to 6.5 when free, before the clamp.
    const float speed = IsBlockedByFrontCar() ? _currentCarSpeed - _decelaration * deltaTime
                                              : _currentCarSpeed + _accelaration * deltaTime;
    // The lower bound keeps strong braking from turning into reversing. The configured top speed
    // must not be negative, since std::clamp needs its bounds in order.
    _currentCarSpeed = std::clamp(speed, 0.0f, tables->StoreOption->CustomerCarMoveSpeed);
    _SetWheelSpeed(_currentCarSpeed);
    engine::BezierPathComponent* path = _drivingPath.get();
    // Standing still returns false, so the driving stages do not change status in a frame in which
    // the car is held back.
    if (_currentCarSpeed <= 0.0f || !path) return false;
    _currentDistanceInPath += _currentCarSpeed * deltaTime;
    const glm::vec3 position = path->pointAtDistance(_currentDistanceInPath);
    transform().setPosition(position);
    // lookAt takes a point, so the path's direction is added to the position to aim just ahead of
    // the car.
    transform().lookAt(position + path->directionAtDistance(_currentDistanceInPath));
    return true;
}

void QVPfNPCCustomerCar::_SetWheelSpeed(float speed) {
    for (const engine::Ref<ObstacleRotationByOffset>& wheel : _wheels)
        if (ObstacleRotationByOffset* w = wheel.get()) w->SetSpeed(speed);
}

// ---- The status machine -------------------------------------------------------------------------------

void QVPfNPCCustomerCar::_UpdateForCarStatus(float deltaTime) {
    // Until the tables exist no stage advances and _elapsed does not run.
    if (!QVStaticData::HasInstance()) return;
    switch (_carStatus) {
    case _QVCarStatus::MoveToOrderStation:
        // The move stands first in the condition because it is the driving step itself; with the
        // distance tested first, a car short of the station would never get there.
        if (_MoveCarForward(deltaTime) && _currentDistanceInPath >= _distanceToOrderStation) {
            // Only the wheels stop. _currentCarSpeed is kept, so the next driving stage goes on
            // from the speed the car arrived with.
            _SetWheelSpeed(0.0f);
            _SetCarStatus(_QVCarStatus::WaitUntilMakeOrder);
        }
        break;
    case _QVCarStatus::WaitUntilMakeOrder:
        _UpdateWaitUntilMakeOrder(deltaTime);
        break;
    case _QVCarStatus::MoveToCounter:
        if (_MoveCarForward(deltaTime) && _currentDistanceInPath >= _distanceToCounter) {
            _SetWheelSpeed(0.0f);
            _SetCarStatus(_QVCarStatus::WaitUntilOccupyCounter);
        }
        break;
    case _QVCarStatus::WaitUntilOccupyCounter:
        _UpdateWaitUntilOccupyCounter();
        break;
    case _QVCarStatus::WaitUntilMenuPrepared:
        _UpdateWaitUntilMenuPrepared(deltaTime);
        break;
    case _QVCarStatus::WaitBeforePickupMenu:
        _UpdateWaitBeforePickupMenu(deltaTime);
        break;
    case _QVCarStatus::WaitBeforeLeaveCounter:
        _UpdateWaitBeforeLeaveCounter(deltaTime);
        break;
    case _QVCarStatus::MoveOut:
        _UpdateMoveOut(deltaTime);
        break;
    case _QVCarStatus::Ready:
    case _QVCarStatus::ShowAngryBeforeMoveOut:
        break;
    }
}

void QVPfNPCCustomerCar::_UpdateWaitUntilMakeOrder(float deltaTime) {
    _elapsed += deltaTime;
    // The car stands for three seconds and then makes a single attempt to order.
    if (_elapsed < _durationBeforeLeaveOrderStation) return;
    bool paid = false;
    if (StoreOpenOrUnknown()) {
        auto* source = dynamic_cast<IQVCustomerOrderSource*>(Stock());
        std::vector<QVMenuType> menus;
        // No menu on offer becomes an empty list, which the next test treats like a missing
        // source: nothing is booked.
        if (source) menus = source->GetNextCustomerMenuToOrder().value_or(std::vector<QVMenuType>{});
        if (!menus.empty() && _TryToAddWaitingMenuInArchive(menus)) {
            // Set only after the booking went through, so a refused order leaves no menu behind
            // from this attempt.
            _menuToOrder = menus;
            paid = true;
        }
    } else {
        _ForgetCounterOnClosing();
    }
    // There is no retry: a closed store, an empty menu or a failed booking all send the car
    // straight on to the end of the path.
    _SetCarStatus(paid ? _QVCarStatus::MoveToCounter : _QVCarStatus::MoveOut);
}

void QVPfNPCCustomerCar::_UpdateWaitUntilOccupyCounter() {
    if (_currentCounter) {
        _SetCarStatus(_QVCarStatus::WaitUntilMenuPrepared);
        return;
    }
    QVGameManagerStock* stock = Stock();
    auto* desk = stock ? dynamic_cast<QVPfCounterBase*>(stock->CounterDriveThruDesk()) : nullptr;
    // Without a drive-thru desk there is nobody to wait for, so the car leaves instead of blocking
    // the lane.
    if (!desk) {
        _SetCarStatus(_QVCarStatus::MoveOut);
        return;
    }
    // Another customer is still registered at the desk; the status stays, so this is asked again
    // next frame.
    if (IQVPfNPCCustomer* pending = desk->PendingCustomer(); pending && pending != this) return;
    if (desk->IsOccupiedByPlayer() && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxCarHornShort();
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->AnimDriveWaitInLine();
    // A refusal keeps the status and the car tries again next frame. The registry hears of the
    // car, and _currentCounter is set, only once the desk has accepted it.
    if (!desk->PendingOrder_RegisterCustomer(this)) return;
    if (IQVCustomerCarRegistry* registry = _Registry()) registry->NotifyCustomerCarEnterDriveThru(this);
    _currentCounter = desk;
    _SetCarStatus(_QVCarStatus::WaitUntilMenuPrepared);
}

void QVPfNPCCustomerCar::_UpdateWaitUntilMenuPrepared(float deltaTime) {
    _elapsed += deltaTime;
    if (_elapsed < _durationCheckMenuPrepared) return;
    // Restarted on each look, so the table is asked about once a second and not every frame.
    _elapsed = 0.0f;
    QVPfMenuServeTable* table = DriveThruTable();
    if (_currentCustomerOrderID == 0 || !table || !services::CityData()) return;
    // The tray is only looked for here; the next stage takes it from the table after its own wait.
    if (table->Tray_PeekTray(_currentCustomerOrderID)) _SetCarStatus(_QVCarStatus::WaitBeforePickupMenu);
}

void QVPfNPCCustomerCar::_UpdateWaitBeforePickupMenu(float deltaTime) {
    // The order leaving the queue and what the serving writes land together.
    const SaveTransaction booking;
    _elapsed += deltaTime;
    if (_elapsed < _durationBeforePickupMenu) return;
    // Restarted before the checks, so a missing table, city or tray means another try a second
    // later, with the waiting order still booked.
    _elapsed = 0.0f;
    QVPfMenuServeTable* table = DriveThruTable();
    ArchiveCityDataWrapper* city = services::CityData();
    if (_currentCustomerOrderID == 0 || !table || !city) return;
    QVPfMenuServeCustomerTrayOrBag* trayOrBag =
        table->Tray_PopupTray(_currentCustomerOrderID, &table->transform(), false);
    if (!trayOrBag) return;
    // Both records go in one save of the file.
    ArchiveCityDataCustomerWaitingMenu& waiting = city->CustomerWaitingMenu();
    waiting.MenuServeTable_RemoveHandledOrderID(_menuServeTable, _currentCustomerOrderID, false);
    waiting.RemoveCustomerWaitingMenu(_menuServeTable, _currentCustomerOrderID, false);
    waiting.Save();
    // The order type comes from the tray itself and decides where the driver holds it.
    PerformMenuServing(trayOrBag, trayOrBag->OrderTypeOnTray(), true);
    _SetCarStatus(_QVCarStatus::WaitBeforeLeaveCounter);
}

void QVPfNPCCustomerCar::_UpdateWaitBeforeLeaveCounter(float deltaTime) {
    _elapsed += deltaTime;
    if (_elapsed < _durationBeforeLeaveCounter) return;
    // The counter has to be read and tipped before _UnoccupyCounterImmediately, which clears the
    // ref. Without a counter or table no tip is left, but the car moves on all the same.
    QVPfCounterBase* counter = _currentCounter.get();
    if (QVPfMenuServeTable* table = DriveThruTable(); counter && table)
        TryToLeaveCounterTip(counter, table->IsOccupiedByPlayer());
    _UnoccupyCounterImmediately();
    _SetCarStatus(_QVCarStatus::MoveOut);
}

void QVPfNPCCustomerCar::_UpdateMoveOut(float deltaTime) {
    if (!_MoveCarForward(deltaTime) || _currentDistanceInPath < _distanceToEnd) return;
    // Ready comes before the removal, so a car behind is no longer held back by this one and the
    // status machine has nothing more to do should the object be updated again.
    _SetCarStatus(_QVCarStatus::Ready);
    if (IQVCustomerCarRegistry* registry = _Registry())
        registry->RemoveCustomerCar(this);
    else if (QVGameManager::HasInstance())
        DestroySelf(0.0f, 0.0f);
}

// ---- Paying, releasing and closing --------------------------------------------------------------------

bool QVPfNPCCustomerCar::_TryToAddWaitingMenuInArchive(const std::vector<QVMenuType>& menus) {
    // The order id, the money and the waiting order land together or not at all.
    const SaveTransaction booking;
    ArchiveCityDataWrapper* city = services::CityData();
    // These checks come before the first write, so a refusal uses up no order id and changes no
    // money.
    if (menus.empty() || !city || !QVGameManager::HasInstance()) return false;
    const float total = QVGameManager::Instance()->UtilCalculateTotalPriceOfMenu(menus);
    float tip = AfxNumberBalancing::GetTipOnCashierDeak(total);
    // The extra is a fraction, not a number of percent: 0.25 turns a tip of 2 into 2.5.
    if (const float extra = city->StockEtc().GetAdditionalTipPercentage(); extra > 0.0f) tip *= 1.0f + extra;
    _tipOnCounter = tip;
    _tipOnTable = 0.0f;
    // The later stages find the tray and the booking by this id; they treat 0 as having no order.
    _currentCustomerOrderID = city->ID().GetNextCustomerOrderID();

    ArchiveItems& items = Managers::Instance()->Archive()->Items();
    // Only the price is paid here; the tip is kept with the order and left when the car leaves the
    // counter.
    items.SetMoney(items.GetMoney() + total);
    items.Save();
    // The first event carries the new balance and the second the gain: with 100 in hand and an
    // order of 12 they send 112 and 12.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, total);

    // Booked under the same table type and order id that _UpdateWaitBeforePickupMenu later uses to
    // remove it.
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(_menuServeTable, _currentCustomerOrderID, ID(),
                                                       _customerType, total, _tipOnCounter, _tipOnTable,
                                                       menus, true);
    return true;
}

void QVPfNPCCustomerCar::_UnoccupyCounterImmediately() {
    // The registry is told even when no counter is held; the steps after the check are for a car
    // that holds one.
    if (IQVCustomerCarRegistry* registry = _Registry()) registry->NotifyCustomerCarLeaveDriveThru(this);
    QVPfCounterBase* counter = _currentCounter.get();
    if (!counter) return;
    counter->PendingOrder_UnregisterCustomer(this);
    _currentCounter = nullptr;
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) driver->AnimDriveIdle();
}

void QVPfNPCCustomerCar::_UpdateForStoreClosingTime(float deltaTime) {
    _elapsedForCheckCafeClose += deltaTime;
    if (_elapsedForCheckCafeClose < _durationCheckCafeClose) return;
    _elapsedForCheckCafeClose = 0.0f;
    if (!Managers::HasInstance() || StoreOpenOrUnknown()) return;
    // Runs whatever the status and again on each check while the store is closed. The tray stages
    // can go on without a held counter, because they find the tray by order id.
    _ForgetCounterOnClosing();
    // Cars at the counter stages have paid: they wait for their order, take it and leave.
    if (static_cast<int>(_carStatus) <= 200) {
        // The test relies on the numbers of the enum: 101 and 102, the stages before payment, lie
        // under the limit and lead to MoveOut, while 201 and above carry on. A new status needs a
        // number on the right side of 200.
        _carStatus = _QVCarStatus::MoveOut;
        _elapsed = 0.0f;
    }
}

// Also called from the order station, where the car usually has no counter yet; then only the
// driver is reset.
void QVPfNPCCustomerCar::_ForgetCounterOnClosing() {
    if (QVPfNPCCustomerCarDriver* driver = _driver.get()) {
        driver->Cleanup();
        driver->AnimDriveIdle();
    }
    if (QVPfCounterBase* counter = _currentCounter.get()) counter->ClearCustomer();
    _currentCounter = nullptr;
}

// Null without a game manager or when its customer part does not offer this interface; callers
// test for it.
IQVCustomerCarRegistry* QVPfNPCCustomerCar::_Registry() const {
    if (!QVGameManager::HasInstance()) return nullptr;
    return dynamic_cast<IQVCustomerCarRegistry*>(QVGameManager::Instance()->Customer());
}

} // namespace game
