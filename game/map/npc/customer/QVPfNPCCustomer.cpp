#include "game/map/npc/customer/QVPfNPCCustomer.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCookedPiece.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

void QVPfNPCCustomer::describe(engine::FieldList<QVPfNPCCustomer>& fields) {
    using T = QVPfNPCCustomer;
    fields.inherit<QVPfNPCBase>()
        .field("_pivot", &T::_pivot)
        .field("_customerType", &T::_customerType)
        .field("_rootTray", &T::_rootTray)
        .field("_anim", &T::_anim)
        .field("_isFemale", &T::_isFemale)
        .field("_localPosChatDialogOrderMenu", &T::_localPosChatDialogOrderMenu)
        .field("_localPosChatDialogTalk", &T::_localPosChatDialogTalk)
        .field("_rootForEatingFoodDisert", &T::_rootForEatingFoodDisert)
        .field("_rootForEatingFoodDrink", &T::_rootForEatingFoodDrink)
        .field("_paymentMethod", &T::_paymentMethod);
}

void QVPfNPCCustomer::describeTreeProperties(engine::bt::Registry& /*registry*/) {
}

void QVPfNPCCustomer::_MyAwake() {
}
void QVPfNPCCustomer::_MyStart() {
}
void QVPfNPCCustomer::_VerifyOnAwake() {
}
void QVPfNPCCustomer::Cleanup() {
    QVPfNPCBase::Cleanup();
}
void QVPfNPCCustomer::InvokeAnim(QVNPCAnimType /*animType*/) {
}
engine::Transform* QVPfNPCCustomer::GetParentHandOfPaymentMethod() {
    return &transform();
}
void QVPfNPCCustomer::SetPosition(const glm::vec3& position) {
    transform().setPosition(position);
}
glm::vec3 QVPfNPCCustomer::GetPosition() const {
    return transform().position();
}
void QVPfNPCCustomer::SetLookAt(const glm::vec3& /*point*/) {
}
void QVPfNPCCustomer::StartMoving(engine::Transform* startPoint, engine::Transform* exitPoint,
                                  bool canVisitStore) {
    _currentStatus = canVisitStore ? QVCustomerStatus::Stroll : QVCustomerStatus::GoExit;
    _startPoint = startPoint;
    _exitPoint = exitPoint;
}
void QVPfNPCCustomer::PlaySfxPaymentResult(bool /*success*/) {
}
void QVPfNPCCustomer::PlaySfxPaymentResultWityJoy() {
}
void QVPfNPCCustomer::ShowChatDialogRecipe(const std::vector<QVMenuType>& /*menuTypes*/) {
}
void QVPfNPCCustomer::ShowChatDialogTalk(QVCustomerTalkType /*talkType*/) {
}
void QVPfNPCCustomer::HideChatDialogRecipeWith() {
}
void QVPfNPCCustomer::_OnShowPaymentPassover(QVPaymentType /*paymentType*/, bool /*isRequestByPlayer*/) {
}
void QVPfNPCCustomer::_OnShowKioskCheckout() {
}
void QVPfNPCCustomer::RequestPayment(float /*totalPrice*/, QVPfCounterBase* /*counter*/,
                                     bool /*requestByPlayer*/) {
    _didPaymentSubmit = true;
}
void QVPfNPCCustomer::Kiosk_NotifyReady(float /*totalPrice*/, engine::Component* /*kiosk*/) {
}
QVPfNPCCustomer::QVPaymentType QVPfNPCCustomer::PaymentMethod_GetMethod() const {
    return QVPaymentType::None;
}
void QVPfNPCCustomer::PaymentMethod_SetMethod(QVPaymentType /*type*/) {
}
void QVPfNPCCustomer::PaymentMethod_Show() {
}
void QVPfNPCCustomer::PaymentMethod_Hide() {
}
void QVPfNPCCustomer::PaymentMethod_ShowOutline(bool /*show*/) {
}
void QVPfNPCCustomer::PaymentMethod_SetInteractable(bool /*interactable*/) {
}
bool QVPfNPCCustomer::PaymentMethod_IsTapped() const {
    return false;
}
void QVPfNPCCustomer::PaymentMethod_ForceTap() {
}
bool QVPfNPCCustomer::PerformMenuServing(QVPfMenuServeCustomerTrayOrBag* /*trayOrBag*/,
                                         QVCustomerOrderType /*orderType*/, bool /*withEffect*/) {
    return false;
}
bool QVPfNPCCustomer::PushCustomerTray(QVPfCustomerTray* /*tray*/) {
    return false;
}
QVPfMenuServeTableTray* QVPfNPCCustomer::PopupCustomerTray(engine::Transform* /*parent*/) {
    return nullptr;
}
QVPfMenuServeCustomerTrayOrBag* QVPfNPCCustomer::PeekCustomerTray() const {
    return nullptr;
}
void QVPfNPCCustomer::InvokeAnimPickUp(const glm::vec3& /*pickupItemPosition*/) {
}
void QVPfNPCCustomer::InvokeAnimWaitInCounter() {
}
void QVPfNPCCustomer::SetAgentAvoidancePriority(int /*priority*/) {
}
QVPfInteractableObjectBase* QVPfNPCCustomer::TargetCounter() const {
    return _targetCounter.get();
}
void QVPfNPCCustomer::SetDidPaymentComplete(bool complete) {
    _didPaymentComplete = complete;
}
void QVPfNPCCustomer::TryToLeaveCounterTip(engine::Component* /*counter*/, bool /*byPlayer*/) {
}
void QVPfNPCCustomer::ReturnSelf() {
    DestroySelf(0.0f, 0.0f);
}
void QVPfNPCCustomer::EnableBehaviourTree(bool /*enable*/) {
}
void QVPfNPCCustomer::EnableMovable(bool /*enable*/) {
}
bool QVPfNPCCustomer::HasDrinkMenu() const {
    return false;
}
void QVPfNPCCustomer::TryToShowTutorialHandClickForPayment() {
}
void QVPfNPCCustomer::ChangeOrderTypeToGo() {
}
bool QVPfNPCCustomer::IsLeftHandFull() const {
    return false;
}
bool QVPfNPCCustomer::IsRightHandFull() const {
    return false;
}
bool QVPfNPCCustomer::PushEatingFood(QVPfMenuObjectBase* /*food*/, bool /*playAnim*/) {
    return false;
}
QVPfMenuObjectBase* QVPfNPCCustomer::PopupEatingFood() {
    return nullptr;
}
bool QVPfNPCCustomer::ShouldGoOutOnStoreClose() const {
    return false;
}
bool QVPfNPCCustomer::_HasRequiredReferences() const {
    return false;
}
void QVPfNPCCustomer::_RefreshEatingDurationAtTable() {
}
void QVPfNPCCustomer::_TryToShowChatDialogForOrderingMenu() {
}
bool QVPfNPCCustomer::_TryToCheckCreditCardPayment(float& /*probability*/) const {
    return false;
}
void QVPfNPCCustomer::_TryToGetBackEatingPizzaPiece(bool /*withEffect*/) {
}
QVPfCustomerChatDialog* QVPfNPCCustomer::_TakeChatDialog(const glm::vec3& /*localPosition*/) {
    return nullptr;
}
void QVPfNPCCustomer::_OnChatDialogExit() {
}

QVPfCounterBase* QVPfNPCCustomer::TargetCounterBase() const {
    return _targetCounter.get();
}
void QVPfNPCCustomer::SetTargetCounter(QVPfCounterBase* counter) {
    _targetCounter = counter;
}
QVPfMachineBase* QVPfNPCCustomer::TargetDrinkMachine() const {
    return _targetDrinkMachine.get();
}
void QVPfNPCCustomer::SetTargetDrinkMachine(QVPfMachineBase* machine) {
    _targetDrinkMachine = machine;
}
QVPfInteractableObjectBase* QVPfNPCCustomer::CurrentPurchasePlate() const {
    return _currentPurchasePlate.get();
}
void QVPfNPCCustomer::SetCurrentPurchasePlate(QVPfInteractableObjectBase* plate) {
    _currentPurchasePlate = plate;
}
QVCustomerWaitLine* QVPfNPCCustomer::CurrentWaitLine() const {
    return _currentWaitLine.get();
}
void QVPfNPCCustomer::SetCurrentWaitLine(QVCustomerWaitLine* line) {
    _currentWaitLine = line;
}
QVPfInteractableObjectBase* QVPfNPCCustomer::CurrentTableToEat() const {
    return _currentTableToEat.get();
}
void QVPfNPCCustomer::SetCurrentTableToEat(QVPfInteractableObjectBase* table) {
    _currentTableToEat = table;
}
QVAnimCustomer* QVPfNPCCustomer::Anim() const {
    return _anim.get();
}
QVPfPaymentMethod* QVPfNPCCustomer::PaymentMethod() const {
    return _paymentMethod.get();
}
engine::NavMeshAgent* QVPfNPCCustomer::NavAgent() const {
    return _navAgent.get();
}
engine::bt::BehaviorTree* QVPfNPCCustomer::BehaviourTree() const {
    return _behaviorTree.get();
}
QVPfCustomerChatDialog* QVPfNPCCustomer::ChatDialog() const {
    return nullptr;
}
QVPfCustomerTray* QVPfNPCCustomer::CustomerTray() const {
    return _customerTray.get();
}
QVPfMenuServeCustomerTrayOrBag* QVPfNPCCustomer::CustomerTrayOrBag() const {
    return _customerTrayOrBagRef.get();
}
QVPfMenuObjectBase* QVPfNPCCustomer::CurrentEatingFood() const {
    return _currentEatingFood.get();
}

} // namespace game
