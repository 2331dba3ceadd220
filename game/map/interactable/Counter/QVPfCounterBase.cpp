/*
 * Keeps the checkout state of a counter: who is being served, what that customer asked to pay, and
 * the tray. A customer takes the slot by registering, a payment request is then stored beside it,
 * and the slot is freed by that customer, by ClearCustomer() or by Cleanup(). The customer is
 * stored as a component and cast to the interface needed on each read. Calls about the tray and
 * tip box are passed to those objects when present and otherwise do nothing or give false, None or
 * null.
 */
#include "game/map/interactable/Counter/QVPfCounterBase.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/Counter/QVPfPosDeviceBase.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"
#include "game/map/npc/NPCServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

namespace game {

void QVPfCounterBase::describe(engine::FieldList<QVPfCounterBase>& fields) {
    using T = QVPfCounterBase;
    fields.inherit<QVPfStaffOccupyFacilityBase>()
        .field("_posDevice", &T::_posDevice)
        .field("_posTray", &T::_posTray)
        .field("_pointCashChangeTo", &T::_pointCashChangeTo)
        .field("_pointCashChangeFrom", &T::_pointCashChangeFrom)
        .field("_cashChangeHalfRange", &T::_cashChangeHalfRange)
        .field("_installableAreaForBeverageMachine", &T::_installableAreaForBeverageMachine)
        .field("_tipBox", &T::_tipBox)
        .field("_customerGoOutPoints", &T::_customerGoOutPoints)
        .field("_tray", &T::_tray);
}

bool QVPfCounterBase::_HasCompleteFixtures() const {
    // Includes _tipBox because _MyAwake() uses it on the strength of this test alone. A kiosk
    // never passes, whatever fixtures it has.
    return WaitLine() && !_IsCounterTypeKiosk() && _posTray && _pointCashChangeTo && _pointCashChangeFrom &&
           _posDevice && _tipBox;
}

// A jar on an incomplete counter keeps its own default link.
void QVPfCounterBase::_MyAwake() {
    QVPfStaffOccupyFacilityBase::_MyAwake();
    if (_HasCompleteFixtures()) _tipBox->SetConnectedCounter(InteractableType());
}

bool QVPfCounterBase::_IsCounterTypeKiosk() const {
    return QVInteractableType::IsInteractableTypeKiosk(InteractableType());
}

std::vector<IQVPfFurnitureInstallableArea*> QVPfCounterBase::InstallableAreaForBeverageMachine() const {
    std::vector<IQVPfFurnitureInstallableArea*> areas;
    for (const auto& c : _installableAreaForBeverageMachine)
        if (auto* area = dynamic_cast<IQVPfFurnitureInstallableArea*>(c.get())) areas.push_back(area);
    return areas;
}

void QVPfCounterBase::SetParentTask(QVTaskMyGameMain* task) {
    _parentTask = task;
}

QVTaskMyGameMain* QVPfCounterBase::ParentTask() const {
    return _parentTask.get();
}

IQVPfNPCCustomer* QVPfCounterBase::PendingCustomer() const {
    return dynamic_cast<IQVPfNPCCustomer*>(_pendingCustomer.get());
}

IQVPfNPCCustomerAtCounter* QVPfCounterBase::_PendingCustomerAtCounter() const {
    return dynamic_cast<IQVPfNPCCustomerAtCounter*>(_pendingCustomer.get());
}

bool QVPfCounterBase::_IsPendingCustomerGone() const {
    // PendingCustomer() still returns a customer that is merely inactive; this test also looks at
    // the active flag, which covers one that went back to the pool.
    engine::Component* customer = _pendingCustomer.get();
    return !customer || !customer->gameObject().activeSelf();
}

// One call tests and takes the slot: the only arbitration between competing customers and cars.
bool QVPfCounterBase::PendingOrder_RegisterCustomer(IQVPfNPCCustomer* customer) {
    // A customer already in the slot is refused too, even if it is the same one registering twice.
    // All the refusals come before the slot is written, so a failed call changes nothing.
    if (!customer || PendingCustomer()) return false;
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return false;
    // The slot holds a component reference, so a customer that is not a component cannot be
    // registered.
    auto* component = dynamic_cast<engine::Component*>(customer);
    if (!component) return false;
    _pendingCustomer = component;
    // Only a customer without an order id draws a new one, so one that already has an id keeps it.
    // The cast reads _pendingCustomer, so the slot must be filled before this step; a customer
    // lacking the at-counter interface uses up no id.
    if (customer->CurrentCustomerOrderID() == 0)
        if (auto* atCounter = _PendingCustomerAtCounter())
            atCounter->SetCurrentCustomerOrderID(city->ID().GetNextCustomerOrderID());
    if (!_IsCounterTypeKiosk() && _posDevice) _posDevice->Cleanup();
    return true;
}

// The payment values stay; the next request overwrites them.
bool QVPfCounterBase::PendingOrder_UnregisterCustomer(IQVPfNPCCustomer* customer) {
    // The null test matters: with an empty slot, null would otherwise equal the pending customer
    // and report success. The comparison keeps a former customer's late call from removing the
    // present one.
    if (!customer || PendingCustomer() != customer) return false;
    _pendingCustomer = nullptr;
    return true;
}

// Stores the request as given, without checking that a customer is registered or that the cash
// covers the price.
void QVPfCounterBase::PendingOrder_SubmitRequestPayment(QVPaymentType type, float totalPrice, float cash) {
    _pendingPaymentType = type;
    _pendingPaymentTotalPrice = totalPrice;
    _pendingPaymentCash = cash;
}

void QVPfCounterBase::_ForgetCustomerAndPayment() {
    _pendingCustomer = nullptr;
    _pendingPaymentType = QVPaymentType::None;
    _pendingPaymentTotalPrice = 0.0f;
    _pendingPaymentCash = 0.0f;
}

// Empties the slot whoever is in it and resets the payment, where
// PendingOrder_UnregisterCustomer() needs the matching customer. The tray and the opened flag stay
// as they are.
void QVPfCounterBase::ClearCustomer() {
    _ForgetCustomerAndPayment();
}

bool QVPfCounterBase::PendingOrder_IsTrayHasStocks() const {
    return _tray && _tray->HasItems();
}

bool QVPfCounterBase::PendingOrder_IsTrayItemClicked() const {
    return _tray && _tray->IsClicked();
}

// Hands the tray over: the counter forgets it, and the caller must keep or destroy it, as
// Cleanup() does. Use PeekCustomerTray() to look without taking.
QVPfCustomerTray* QVPfCounterBase::PopupCustomerTray() {
    QVPfCustomerTray* tray = _tray.get();
    _tray = nullptr;
    return tray;
}

QVPfCustomerTray* QVPfCounterBase::PeekCustomerTray() const {
    return _tray.get();
}

void QVPfCounterBase::TryToShowTutorialHandForTapTray() {
    if (_tray) _tray->TryToShowTutorialHandForClick();
}

bool QVPfCounterBase::TipBox_HasTipBox() const {
    return static_cast<bool>(_tipBox);
}

void QVPfCounterBase::TipBox_Show(bool show) {
    if (_tipBox) _tipBox->ShowObject(show, false);
}

void QVPfCounterBase::TipBox_SetCurrentTip(float tip) {
    if (_tipBox) _tipBox->SetCurrentTip(tip);
}

void QVPfCounterBase::TipBox_SetMaxTip(float maxTip) {
    if (_tipBox) _tipBox->SetMaxTip(maxTip);
}

void QVPfCounterBase::TipBox_AddTip(float tip, engine::Transform* moneyFrom, bool byPlayer) {
    if (_tipBox) _tipBox->AddTip(tip, moneyFrom, byPlayer);
}

QVInteractableType::QVType QVPfCounterBase::TipBox_GetConnectedCounter() const {
    return _tipBox ? _tipBox->ConnectedCounter() : QVType::None;
}

bool QVPfCounterBase::TipBox_IsValid() const {
    // A hidden tip box is not valid here, though TipBox_HasTipBox() still reports it.
    return _tipBox && _tipBox->IsVisible();
}

engine::Transform* QVPfCounterBase::GetCustomerGoOutPoint(int index) const {
    // Tested as a signed number before the cast, since a negative index would turn into a huge
    // unsigned one. With three points, 0 to 2 pass and 3 gives null; an unset point also gives
    // null.
    if (index < 0 || index >= GetCustomerGoOutPointCount()) return nullptr;
    return _customerGoOutPoints[static_cast<std::size_t>(index)].get();
}

void QVPfCounterBase::Cleanup() {
    QVPfStaffOccupyFacilityBase::Cleanup();
    _ForgetCustomerAndPayment();
    // Taken out before it is destroyed, so the counter keeps no link to a tray on its way out.
    if (QVPfCustomerTray* tray = PopupCustomerTray()) tray->DestroySelf(0.0f, 0.0f);
    // Resets the device on any counter that has one, while registration skips this for kiosks. The
    // parent task and the tip box are not touched by the steps here.
    if (_posDevice) _posDevice->Cleanup();
    _isOpened = false;
}

} // namespace game
