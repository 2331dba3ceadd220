/*
 * Carries one pooled customer through a visit and holds the state its behaviour tree works on.
 * StartMoving sets the status and restarts the tree, which reads and writes targets, order, tips
 * and payment flags through the properties registered here. Payment goes from RequestPayment or
 * Kiosk_NotifyReady to the counter, while trays, bags and food are held through references that
 * allow one of each kind at a time. ReturnSelf ends the visit, and Cleanup stops the tree, gives
 * back what is held and switches the agent off for the next use.
 */
#include "game/map/npc/customer/QVPfNPCCustomer.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/SpriteAssets.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCookedPiece.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/customer/CustomerPayment.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "game/ui/tutorial/QVTutorialID.h"

namespace game {

namespace {

using BodyPoint = QVPfNPCBodyPointManager::QVBodyPointType;

constexpr float kChatDialogDuration = 3.0f;
constexpr float kAgentAcceleration = 4.0f;
constexpr float kAgentPlacementRadius = 0.25f;
constexpr float kHoldDuration = 0.5f;
constexpr float kDefaultEatingDuration = 5.0f;
// Compared with "greater than", so counts of 0, 1 and 2 still show the hint.
constexpr int kTutorialTapMaxShown = 2;

// The quaternion constructor takes w first, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Without managers or an archive the count is 0, the same as for a tutorial that has not been
// shown yet.
int TutorialShownCount(QVTutorialID::TutorialID id) {
    Managers* managers = Managers::Instance();
    ArchiveManager* archive = managers ? managers->Archive() : nullptr;
    return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(static_cast<std::int32_t>(id)) : 0;
}

// May be null while the static data or its store option is absent; callers test it and keep the
// values they have.
const QVStaticDataStoreOption* StoreOption() {
    QVStaticData* data = QVStaticData::Instance();
    return data ? data->StoreOption.get() : nullptr;
}

} // namespace

// Lists the references and settings that make up a customer's setup. State that belongs to a
// visit, such as the targets, the tips and the food in hand, is left out and is reset in Cleanup
// instead.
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

void QVPfNPCCustomer::describeTreeProperties(engine::bt::Registry& registry) {
    using C = QVPfNPCCustomer;
    using TransformRef = engine::Ref<engine::Transform>;
    // The tree addresses these properties by name, so a renamed one no longer matches the trees
    // that use it. Writes go through the ordinary setters and keep their side effects: setting
    // DidPaymentComplete to true also hides the payment method.
    registry.ownerProperties<C>("QVPfNPCCustomer")
        .property<QVCustomerStatus>(
            "CurrentStatus", [](const C& c) { return c.CurrentStatus(); },
            [](C& c, const QVCustomerStatus& v) { c.SetCurrentStatus(v); })
        .property<TransformRef>(
            "StartPoint", [](const C& c) { return TransformRef(c.StartPoint()); },
            [](C& c, const TransformRef& v) { c.SetStartPoint(v.get()); })
        .property<TransformRef>(
            "ExitPoint", [](const C& c) { return TransformRef(c.ExitPoint()); },
            [](C& c, const TransformRef& v) { c.SetExitPoint(v.get()); })
        .property<TransformRef>(
            "TargetDestination", [](const C& c) { return TransformRef(c.TargetDestination()); },
            [](C& c, const TransformRef& v) { c.SetTargetDestination(v.get()); })
        .property<engine::Ref<QVPfCounterBase>>(
            "TargetCounter", [](const C& c) { return engine::Ref<QVPfCounterBase>(c.TargetCounterBase()); },
            [](C& c, const engine::Ref<QVPfCounterBase>& v) { c.SetTargetCounter(v.get()); })
        .property<engine::Ref<QVPfMachineBase>>(
            "TargetDrinkMachine",
            [](const C& c) { return engine::Ref<QVPfMachineBase>(c.TargetDrinkMachine()); },
            [](C& c, const engine::Ref<QVPfMachineBase>& v) { c.SetTargetDrinkMachine(v.get()); })
        .property<engine::Ref<QVPfInteractableObjectBase>>(
            "CurrentPurchasePlate",
            [](const C& c) { return engine::Ref<QVPfInteractableObjectBase>(c.CurrentPurchasePlate()); },
            [](C& c, const engine::Ref<QVPfInteractableObjectBase>& v) {
                c.SetCurrentPurchasePlate(v.get());
            })
        .property<engine::Ref<QVCustomerWaitLine>>(
            "CurrentWaitLine",
            [](const C& c) { return engine::Ref<QVCustomerWaitLine>(c.CurrentWaitLine()); },
            [](C& c, const engine::Ref<QVCustomerWaitLine>& v) { c.SetCurrentWaitLine(v.get()); })
        .property<engine::Ref<QVPfInteractableObjectBase>>(
            "CurrentTableToEat",
            [](const C& c) { return engine::Ref<QVPfInteractableObjectBase>(c.CurrentTableToEat()); },
            [](C& c, const engine::Ref<QVPfInteractableObjectBase>& v) { c.SetCurrentTableToEat(v.get()); })
        .property<int>(
            "CurrentTableChairIndex", [](const C& c) { return c.CurrentTableChairIndex(); },
            [](C& c, const int& v) { c.SetCurrentTableChairIndex(v); })
        .property<float>(
            "EatingDurationAtTable", [](const C& c) { return c.EatingDurationAtTable(); },
            [](C& c, const float& v) { c.SetEatingDurationAtTable(v); })
        .property<bool>(
            "DidPaymentComplete", [](const C& c) { return c.DidPaymentComplete(); },
            [](C& c, const bool& v) { c.SetDidPaymentComplete(v); })
        .property<float>(
            "TipOnCounter", [](const C& c) { return c.TipOnCounter(); },
            [](C& c, const float& v) { c.SetTipOnCounter(v); })
        .property<float>(
            "TipOnTable", [](const C& c) { return c.TipOnTable(); },
            [](C& c, const float& v) { c.SetTipOnTable(v); })
        .property<std::shared_ptr<std::vector<QVMenuType>>>(
            "MenuToOrder",
            [](const C& c) { return std::make_shared<std::vector<QVMenuType>>(c.GetMenuToOrder()); },
            [](C& c, const std::shared_ptr<std::vector<QVMenuType>>& v) {
                // The getter hands out a fresh copy of the order, so changing that list has no
                // effect until it is set back here. A null list becomes an empty order.
                c.SetMenuToOrder(v ? *v : std::vector<QVMenuType>{});
            });
}

// ---- Lifecycle ----

bool QVPfNPCCustomer::_HasRequiredReferences() const {
    // A customer type of None fails the check just like a missing reference.
    return _pivot && _customerType != QVCustomerType::None && _rootTray && _anim && _paymentMethod &&
           _rootForEatingFoodDisert && _rootForEatingFoodDrink;
}

void QVPfNPCCustomer::_MyAwake() {
    // When a reference is missing, the agent and the tree are not looked up; the methods that use
    // them test for null and then do nothing.
    if (!_HasRequiredReferences()) return;
    if (_awakeVerified) return;
    _VerifyOnAwake();
}

void QVPfNPCCustomer::_VerifyOnAwake() {
    _navAgent = getComponent<engine::NavMeshAgent>();
    _behaviorTree = getComponent<engine::bt::BehaviorTree>();
    // A pooled customer must not run its tree before the spawner starts it.
    if (engine::bt::BehaviorTree* tree = _behaviorTree.get()) tree->stopTree();
    _awakeVerified = true;
}

void QVPfNPCCustomer::_MyStart() {
    if (engine::NavMeshAgent* agent = _navAgent.get()) {
        // Without the store option the agent keeps the speed it already has, while the
        // acceleration is set in either case.
        if (const QVStaticDataStoreOption* option = StoreOption()) agent->speed = option->CustomerMoveSpeed;
        agent->acceleration = kAgentAcceleration;
    }
    _RefreshEatingDurationAtTable();
}

void QVPfNPCCustomer::_RefreshEatingDurationAtTable() {
    const QVStaticDataStoreOption* option = StoreOption();
    if (!option) return;
    const float r = RandomGenerator::Instance().value();
    // Linear between the two limits: with a minimum of 4, a maximum of 8 and a draw of 0.25 the
    // customer eats for 5 seconds. Without the store option the earlier duration stays.
    _eatingDurationAtTable = option->EatingDurationAtTableMin +
                             (option->EatingDurationAtTableMax - option->EatingDurationAtTableMin) * r;
}

void QVPfNPCCustomer::StartMoving(engine::Transform* startPoint, engine::Transform* exitPoint,
                                  bool canVisitStore) {
    // Set before the tree is restarted, so that its first tick already finds the right status. A
    // customer that may not visit the store heads for the exit from the start.
    _currentStatus = canVisitStore ? QVCustomerStatus::Stroll : QVCustomerStatus::GoExit;
    if (engine::bt::BehaviorTree* tree = _behaviorTree.get()) {
        _startPoint = startPoint;
        _exitPoint = exitPoint;
        // Through the tree manager, so the tree takes its first tick in the next frame.
        tree->restartTree();
        tree->setEnabled(true);
    }
    // Cleanup left the agent off. The customer should have been placed with SetPosition before
    // this point, as the agent starts from where the object stands.
    EnableMovable(true);
}

void QVPfNPCCustomer::ReturnSelf() {
    if (QVGameManager::HasInstance()) {
        // The registries take over the removal, so the customer does not also destroy itself. It
        // goes back to the pool directly when there is no game manager or no registry to tell.
        if (IQVGameManagerCustomerVisits* visits = CustomerVisits()) {
            visits->RemoveCustomer(this);
            return;
        }
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfNPCCustomer::Cleanup() {
    QVPfNPCBase::Cleanup();
    // Stopped before the state below is cleared, so that no task goes on working with targets,
    // trays or food that are being taken away.
    if (engine::bt::BehaviorTree* tree = _behaviorTree.get()) tree->stopTree();
    // The bubble is a pooled object of its own and has to be given back separately, or it would
    // stay with a customer that is no longer in use.
    HideChatDialogRecipeWith();
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->Cleanup();
    _currentCustomerOrderID = 0;
    _currentStatus = QVCustomerStatus::Stroll;
    _startPoint.reset();
    _exitPoint.reset();
    _targetDestination.reset();
    _currentPurchasePlate.reset();
    // The point it may hold is not released here: the tree lets go of it on every way out of a queue.
    _currentWaitLine.reset();
    _currentTableToEat.reset();
    _targetCounter.reset();
    _targetDrinkMachine.reset();
    _currentTableChairIndex = -1;
    // The default is a fallback: the next call replaces it with a new draw, but leaves it standing
    // when the store option is missing.
    _eatingDurationAtTable = kDefaultEatingDuration;
    _RefreshEatingDurationAtTable();
    // Both payment flags and the handled mark must be false for the next visit; a mark left over
    // would make TryToLeaveCounterTip skip that customer's tip.
    _didPaymentSubmit = false;
    _didPaymentComplete = false;
    _tipOnCounterHandled = false;
    _tipOnCounter = 0.0f;
    _tipOnTable = 0.0f;
    if (QVPfCustomerTray* tray = _customerTray.get()) tray->DestroySelf(0.0f, 0.0f);
    _customerTray.reset();
    // The piece goes back before the food is destroyed and its reference cleared, because the
    // pizza it belongs to is found through _currentEatingFood.
    _TryToGetBackEatingPizzaPiece(false);
    if (QVPfMenuObjectBase* food = _currentEatingFood.get()) food->DestroySelf(0.0f, 0.0f);
    _currentEatingFood.reset();
    // The path is reset just for an agent that stands on the mesh, since an agent off the mesh has
    // no path to work with.
    if (engine::NavMeshAgent* agent = _navAgent.get())
        if (agent->isOnNavMesh()) agent->ResetPath();
    if (QVPfNPCBodyPointManager* body = BodyPointManager()) body->Cleanup();
    _customerTrayOrBagRef.reset();
    // Turned on again in case EnableBehaviourTree(false) was called during the visit. The tree
    // itself remains stopped until StartMoving restarts it.
    if (engine::bt::BehaviorTree* tree = _behaviorTree.get()) tree->setEnabled(true);
    // Last step: with the agent off, SetPosition moves the object directly when the customer is
    // used again.
    EnableMovable(false);
}

void QVPfNPCCustomer::EnableBehaviourTree(bool enable) {
    if (engine::bt::BehaviorTree* tree = _behaviorTree.get()) tree->setEnabled(enable);
}

void QVPfNPCCustomer::EnableMovable(bool enable) {
    if (engine::NavMeshAgent* agent = _navAgent.get()) agent->setEnabled(enable);
}

// ---- Position ----

// A pooled customer's agent is off until its visit starts, and an agent that is off cannot be warped: the
// object then takes the point itself, and the agent starts from there once it is enabled.
void QVPfNPCCustomer::SetPosition(const glm::vec3& position) {
    engine::NavMeshAgent* agent = _navAgent.get();
    if (agent && agent->isActiveAndEnabled()) {
        AfxGlobal::NavMesh_SetAgentPosition(agent, position, kAgentPlacementRadius);
        return;
    }
    transform().setPosition(position);
}

glm::vec3 QVPfNPCCustomer::GetPosition() const {
    return transform().position();
}

void QVPfNPCCustomer::SetLookAt(const glm::vec3& point) {
    // A point equal to the customer's own position gives no direction to turn to. Differences in
    // height are not removed here, so pass a point at the customer's own height to keep the
    // customer upright.
    if (point == transform().position()) return;
    transform().lookAt(point);
}

void QVPfNPCCustomer::SetRotation(const glm::quat& rotation) {
    transform().setRotation(rotation);
}

void QVPfNPCCustomer::SetAgentAvoidancePriority(int priority) {
    if (engine::NavMeshAgent* agent = _navAgent.get()) agent->avoidancePriority = priority;
}

// ---- Order and speech ----

void QVPfNPCCustomer::RestoreWaitingOrder(std::uint64_t orderID, const std::vector<QVMenuType>& menus,
                                          float tipOnCounter, float tipOnTable) {
    // The tips are taken over as given instead of being worked out again from a total. The status
    // and the payment flags are not touched here.
    _currentCustomerOrderID = orderID;
    _menuToOrder = menus;
    _tipOnCounter = tipOnCounter;
    _tipOnTable = tipOnTable;
}

// One drink among the menus is enough; an empty order has none.
bool QVPfNPCCustomer::HasDrinkMenu() const {
    for (QVMenuType menu : _menuToOrder)
        if (QVInteractableType::IsMenuTypeDrink(menu)) return true;
    return false;
}

QVPfCustomerChatDialog* QVPfNPCCustomer::_TakeChatDialog(const glm::vec3& localPosition) {
    // A customer has one bubble at a time. One that is still up is reused and stays where it is,
    // so the given position counts just for a bubble newly taken from the pool.
    if (QVPfCustomerChatDialog* shown = _chatDialog.get()) return shown;
    Managers* managers = Managers::Instance();
    ObjectPoolManager* pool = managers ? managers->ObjectPool() : nullptr;
    if (!pool) return nullptr;
    auto* dialog =
        pool->PopupObject<QVPfCustomerChatDialog>(QVObjectPoolItemType::QVPfCustomerChatDialog, &transform());
    if (!dialog) return nullptr;
    dialog->transform().setLocalPosition(localPosition);
    _chatDialog = dialog;
    return dialog;
}

// Called by the bubble when its time is up, just before it returns itself to the pool. Without
// this the customer would keep pointing at a bubble that may by then serve someone else.
void QVPfNPCCustomer::_OnChatDialogExit() {
    _chatDialog.reset();
}

void QVPfNPCCustomer::ShowChatDialogRecipe(const std::vector<QVMenuType>& menuTypes) {
    QVPfCustomerChatDialog* dialog = _TakeChatDialog(_localPosChatDialogOrderMenu);
    if (!dialog) return;
    // The callback captures a reference handle rather than the bare pointer, so a customer that is
    // gone by the time the bubble closes is noticed and skipped.
    dialog->ShowChatDialogMenu(
        menuTypes,
        [handle = engine::Ref<QVPfNPCCustomer>(this)] {
            if (QVPfNPCCustomer* self = handle.get()) self->_OnChatDialogExit();
        },
        kChatDialogDuration);
}

void QVPfNPCCustomer::_TryToShowChatDialogForOrderingMenu() {
    if (!_menuToOrder.empty()) ShowChatDialogRecipe(_menuToOrder);
}

void QVPfNPCCustomer::ShowChatDialogTalk(QVCustomerTalkType talkType) {
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->CustomerTalk) return;
    // The random type is swapped for a drawn one before anything is looked up, so that the text
    // and the emoji belong to the same talk.
    if (talkType == QVCustomerTalkType::NoAvailableCounter_Random)
        talkType = data->CustomerTalk->GetRandomTalkType();
    const std::string text = QVLocaleHandler::Instance().CustomerTalkOf(talkType);
    // Checked before a bubble is taken, so a talk without a text leaves no empty bubble behind.
    if (text.empty()) return;
    QVPfCustomerChatDialog::SpritePtr emoji;
    // The emoji is optional: if the draw fails or the sprite has no name, the null picture makes
    // the bubble use its layout without an emoji.
    if (AfxGlobal::CheckProbability(data->CustomerTalk->GetEmojiShowPossibilityOf(talkType))) {
        const std::string sprite = data->CustomerTalk->GetEmojiSpriteOf(talkType);
        if (!sprite.empty()) emoji = engine::SpriteAssets::of(engine()).find(sprite);
    }
    QVPfCustomerChatDialog* dialog = _TakeChatDialog(_localPosChatDialogTalk);
    if (!dialog) return;
    dialog->ShowChatDialogTalk(
        text, emoji,
        [handle = engine::Ref<QVPfNPCCustomer>(this)] {
            if (QVPfNPCCustomer* self = handle.get()) self->_OnChatDialogExit();
        },
        kChatDialogDuration);
}

void QVPfNPCCustomer::HideChatDialogRecipeWith() {
    QVPfCustomerChatDialog* dialog = _chatDialog.get();
    // The exit callback runs when the bubble's timer ends, not on this path, so the reference is
    // cleared by hand. It is cleared first, so that nothing reached from DestroySelf still finds
    // the bubble here.
    _chatDialog.reset();
    if (dialog) dialog->DestroySelf(0.0f, 0.0f);
}

// ---- Payment ----

void QVPfNPCCustomer::_OnShowPaymentPassover(QVPaymentType paymentType, bool isRequestByPlayer) {
    // The method is chosen before it is shown. The outline and the tap are switched on for a
    // request by the player and off for other requests, where the card or cash is merely held out.
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) {
        payment->SetPaymentMethod(paymentType);
        payment->ShowPaymentMethod();
        payment->ShowOutline(isRequestByPlayer, false);
        payment->SetInteractable(isRequestByPlayer);
    }
    if (QVAnimCustomer* anim = _anim.get()) anim->AnimPassOver();
}

void QVPfNPCCustomer::_OnShowKioskCheckout() {
    if (QVAnimCustomer* anim = _anim.get()) anim->AnimKioskCheckout();
}

// The value is used as a fraction, despite the getter's name: 0.2 raises the tips by 20 percent.
// Without city data there is no raise.
float QVPfNPCCustomer::_AdditionalTipFraction() const {
    ArchiveCityDataWrapper* city = services::CityData();
    return city ? city->StockEtc().GetAdditionalTipPercentage() : 0.0f;
}

// Overwrites both tips of the visit. The table tip is set either way, and the counter tip becomes
// zero when the caller does not want one, as with a kiosk.
void QVPfNPCCustomer::_DecideTips(float totalPrice, bool withCounterTip) {
    const CustomerPayment::Tips tips = CustomerPayment::TipsFor(totalPrice, _AdditionalTipFraction());
    _tipOnCounter = withCounterTip ? tips.onCounter : 0.0f;
    _tipOnTable = tips.onTable;
}

// False means that nothing is forced, and then the probability passed in is left as it was.
bool QVPfNPCCustomer::_TryToCheckCreditCardPayment(float& probability) const {
    if (!Managers::HasInstance()) return false;
    const int cash = TutorialShownCount(QVTutorialID::TutorialID::Checkout_Cash);
    const int card = TutorialShownCount(QVTutorialID::TutorialID::Checkout_Card);
    return CustomerPayment::ForcedCardProbability(cash, card, probability);
}

void QVPfNPCCustomer::RequestPayment(float totalPrice, engine::Component* counter, bool requestByPlayer) {
    _DecideTips(totalPrice, true);
    float cardProbability = CustomerPayment::DefaultCardProbability;
    // The result can be ignored, because the default set above stands when no method is forced.
    _TryToCheckCreditCardPayment(cardProbability);
    QVPaymentType type = QVPaymentType::CreditCard;
    float cash = 0.0f;
    if (!AfxGlobal::CheckProbability(cardProbability)) {
        type = QVPaymentType::Cash;
        cash = CustomerPayment::OfferedCash(totalPrice);
    }
    _OnShowPaymentPassover(type, requestByPlayer);
    _TryToShowChatDialogForOrderingMenu();
    // Set before the counter is told, so that a check of ShouldGoOutOnStoreClose during the call
    // already keeps the customer in the store.
    _didPaymentSubmit = true;
    if (auto* target = dynamic_cast<QVPfCounterBase*>(counter))
        target->PendingOrder_SubmitRequestPayment(type, totalPrice, cash);
}

void QVPfNPCCustomer::Kiosk_NotifyReady(float totalPrice, engine::Component* kiosk) {
    // A kiosk takes cards alone, so there is no draw, no cash and no counter tip, and the customer
    // plays the kiosk animation instead of holding out a payment.
    _DecideTips(totalPrice, false);
    _OnShowKioskCheckout();
    if (auto* target = dynamic_cast<QVPfCounterBase*>(kiosk))
        target->PendingOrder_SubmitRequestPayment(QVPaymentType::CreditCard, totalPrice, 0.0f);
}

void QVPfNPCCustomer::SetDidPaymentComplete(bool complete) {
    // The payment method is hidden just on the change from false to true. Setting true again does
    // nothing further, and setting false does not bring it back.
    const bool changed = complete != _didPaymentComplete;
    _didPaymentComplete = complete;
    if (changed && complete) PaymentMethod_Hide();
}

// Leaves the counter tip once for a visit. The conditions are tested before anything is changed,
// so the tip box in the world and the city's saved tips are either both raised or both left alone.
void QVPfNPCCustomer::TryToLeaveCounterTip(engine::Component* counter, bool byPlayer) {
    auto* target = dynamic_cast<QVPfCounterBase*>(counter);
    if (!target || !target->TipBox_HasTipBox() || !target->TipBox_IsValid()) return;
    // A kiosk visit stops here, since its counter tip was set to zero.
    if (_tipOnCounterHandled || _tipOnCounter <= 0.0f) return;
    if (!Managers::HasInstance() || !QVStaticData::HasInstance()) return;
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    const QVInteractableType::QVType connected = target->TipBox_GetConnectedCounter();
    if (!QVInteractableType::IsTypeCounterOrKiosk(connected)) return;
    QVPfNPCBodyPointManager* body = BodyPointManager();
    // The tip sets out from the right hand, or from the customer's own position if there is no
    // such body point.
    engine::Transform* hand = body ? body->GetBodyPoint(BodyPoint::RightHand) : nullptr;
    target->TipBox_AddTip(_tipOnCounter, hand ? hand : &transform(), byPlayer);
    city->TipBox().AddTip(connected, _tipOnCounter, true);
    // Marked after both additions, so an attempt that failed a condition earlier can be repeated
    // later in the visit.
    _tipOnCounterHandled = true;
}

void QVPfNPCCustomer::TryToShowTutorialHandClickForPayment() {
    QVPfPaymentMethod* payment = _paymentMethod.get();
    if (!payment) return;
    if (TutorialShownCount(QVTutorialID::TutorialID::TapPaymentMethod_UIHand) > kTutorialTapMaxShown) return;
    Managers* managers = Managers::Instance();
    ObjectPoolManager* pool = managers ? managers->ObjectPool() : nullptr;
    ArchiveManager* archive = managers ? managers->Archive() : nullptr;
    // Both are required up front: without the archive the hint could not be counted and would come
    // back without limit.
    if (!pool || !archive) return;
    auto* tap = pool->PopupObject<QVPfUITutorialTap>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    if (!tap) return;
    tap->SetDestroyOnMouseTouch(true);
    tap->SetIsTargetInWorld(true);
    // The target has to be set before StartTutorial, which begins the hint with no delay.
    tap->SetTapTarget(payment->GetTutorialHandPoint());
    tap->StartTutorial(0.0f);
    // Counted when the hint has really been started; a pool that gives no object uses up none of
    // the showings.
    archive->Tutorial().AddTutorialShowCountForTutorialID(
        static_cast<std::int32_t>(QVTutorialID::TutorialID::TapPaymentMethod_UIHand), 1, true);
}

// Does not return null: without a payment method, or with one that has no parent, the customer's
// own transform stands in. The cast is needed because this const method hands out a transform that
// can be changed.
engine::Transform* QVPfNPCCustomer::GetParentHandOfPaymentMethod() const {
    QVPfPaymentMethod* payment = _paymentMethod.get();
    engine::Transform* parent = payment ? payment->transform().parent() : nullptr;
    return parent ? parent : &const_cast<QVPfNPCCustomer*>(this)->transform();
}

void QVPfNPCCustomer::PlaySfxPaymentResult(bool success) {
    Managers* managers = Managers::Instance();
    if (AudioManager* audio = managers ? managers->Audio() : nullptr)
        audio->PlaySfxCustomer_PaymentResult(success, _isFemale);
}

void QVPfNPCCustomer::PlaySfxPaymentResultWityJoy() {
    Managers* managers = Managers::Instance();
    if (AudioManager* audio = managers ? managers->Audio() : nullptr)
        audio->PlaySfxCustomer_PaymentResultWithJoy(_isFemale);
}

// None stands for a customer without a payment object, so callers need no null test of their own.
QVPfNPCCustomer::QVPaymentType QVPfNPCCustomer::PaymentMethod_GetMethod() const {
    QVPfPaymentMethod* payment = _paymentMethod.get();
    return payment ? payment->GetPaymentMethod() : QVPaymentType::None;
}

void QVPfNPCCustomer::PaymentMethod_SetMethod(QVPaymentType type) {
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->SetPaymentMethod(type);
}

void QVPfNPCCustomer::PaymentMethod_Show() {
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->ShowPaymentMethod();
}

void QVPfNPCCustomer::PaymentMethod_Hide() {
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->HidePaymentMethod();
}

void QVPfNPCCustomer::PaymentMethod_ShowOutline(bool show) {
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->ShowOutline(show, false);
}

void QVPfNPCCustomer::PaymentMethod_SetInteractable(bool interactable) {
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->SetInteractable(interactable);
}

// Without a payment object this is false, so a caller waiting for the tap goes on waiting.
bool QVPfNPCCustomer::PaymentMethod_IsTapped() const {
    QVPfPaymentMethod* payment = _paymentMethod.get();
    return payment && payment->IsPaymentMethodTapped();
}

void QVPfNPCCustomer::PaymentMethod_ForceTap() {
    if (QVPfPaymentMethod* payment = _paymentMethod.get()) payment->ForceTap();
}

// ---- Serving and holding ----

bool QVPfNPCCustomer::PerformMenuServing(QVPfMenuServeCustomerTrayOrBag* trayOrBag,
                                         QVCustomerOrderType orderType, bool /*withEffect*/) {
    // A customer carries one tray or bag. A second serving is refused and leaves the first one and
    // the order type as they are.
    if (_customerTrayOrBagRef) return false;
    _customerTrayOrBagRef = trayOrBag;
    _currentCustomerOrderType = orderType;
    if (QVPfNPCBodyPointManager* body = BodyPointManager(); body && trayOrBag) {
        const BodyPoint point =
            orderType == QVCustomerOrderType::ForHere ? BodyPoint::Waist : BodyPoint::RightHand;
        // The body point must fit the order type, since PopupCustomerTray looks for the tray at
        // the waist: an order for here goes there, another one into the right hand.
        body->PushObject(point, trayOrBag, true, true);
    }
    return true;
}

QVPfMenuServeCustomerTrayOrBag* QVPfNPCCustomer::PeekCustomerTray() const {
    // Just an order eaten here comes on a tray, so a carried bag is not returned.
    if (_currentCustomerOrderType != QVCustomerOrderType::ForHere) return nullptr;
    return _customerTrayOrBagRef.get();
}

QVPfMenuServeTableTray* QVPfNPCCustomer::PopupCustomerTray(engine::Transform* parent) {
    QVPfMenuServeCustomerTrayOrBag* carried = PeekCustomerTray();
    QVPfNPCBodyPointManager* body = BodyPointManager();
    if (!carried || !body) return nullptr;
    QVPfTweenObjectBase* atWaist = body->PeekObject(BodyPoint::Waist);
    if (!atWaist) return nullptr;
    // Another object at the waist means that the stored reference is out of date. It is dropped,
    // and the object found there is left in place.
    if (atWaist != carried) {
        _customerTrayOrBagRef.reset();
        return nullptr;
    }
    // The tray leaves the body before the reference is cleared, and the customer has no further
    // hold on it. The new parent is the caller's choice.
    body->PopupObject(BodyPoint::Waist, parent);
    _customerTrayOrBagRef.reset();
    return dynamic_cast<QVPfMenuServeTableTray*>(carried);
}

void QVPfNPCCustomer::ChangeOrderTypeToGo() {
    // Does nothing for an order that is already to go or for a customer that has not been served
    // yet.
    if (_currentCustomerOrderType != QVCustomerOrderType::ForHere || !_customerTrayOrBagRef) return;
    _currentCustomerOrderType = QVCustomerOrderType::ToGo;
    QVPfNPCBodyPointManager* body = BodyPointManager();
    // The tray has to be off the body before the bag is put into the right hand; cleaning up later
    // would hit the bag as well.
    if (body) body->Cleanup();
    _customerTrayOrBagRef.reset();
    Managers* managers = Managers::Instance();
    ObjectPoolManager* pool = managers ? managers->ObjectPool() : nullptr;
    auto* bag = pool ? pool->PopupObject<QVPfDeliveryBag>(QVObjectPoolItemType::QVPfDeliveryBag, &transform())
                     : nullptr;
    // Without a bag from the pool the order still counts as to go, and the customer leaves with
    // nothing in hand.
    if (!bag) return;
    if (body) body->PushObject(BodyPoint::RightHand, bag, true, false);
    _customerTrayOrBagRef = bag;
}

bool QVPfNPCCustomer::PushCustomerTray(QVPfCustomerTray* tray) {
    // A different tray held so far goes back to the pool. Passing the same tray again must not
    // destroy it, hence the comparison; passing null just gives up the current one.
    if (QVPfCustomerTray* held = _customerTray.get(); held && held != tray) held->DestroySelf(0.0f, 0.0f);
    _customerTray = tray;
    if (tray) {
        tray->transform().setParent(_rootTray.get(), true);
        tray->DOLocalReset(true, true, true);
        // A carried tray must not react to the player.
        tray->SetInteractable(false);
    }
    return true;
}

// Without a body point manager the hand counts as not full, so a false here does not prove that
// something can be put into it.
bool QVPfNPCCustomer::IsLeftHandFull() const {
    QVPfNPCBodyPointManager* body = BodyPointManager();
    return body && body->IsBodyFull(BodyPoint::LeftHand);
}

bool QVPfNPCCustomer::IsRightHandFull() const {
    QVPfNPCBodyPointManager* body = BodyPointManager();
    return body && body->IsBodyFull(BodyPoint::RightHand);
}

// ---- Eating and drinking ----

bool QVPfNPCCustomer::PushEatingFood(QVPfMenuObjectBase* food, bool playAnim) {
    // One food at a time: the current one has to be taken with PopupEatingFood before the next is
    // accepted. A refused food keeps its parent.
    if (!food || _currentEatingFood) return false;
    QVAnimCustomer* anim = _anim.get();
    if (QVInteractableType::IsMenuTypeDrink(food->MenuType())) {
        food->transform().setParent(_rootForEatingFoodDrink.get(), true);
        if (playAnim && anim) anim->AnimUpperDrinking();
    } else {
        auto* pizza = dynamic_cast<QVPfPizzaCooked*>(food);
        if (pizza) {
            // A cooked pizza is not hung on the customer. One piece is taken from it and moved to
            // the eating point, and it is remembered so that it can be put back later.
            if (QVPfPizzaCookedPiece* piece = pizza->PopupPizzaPiece(0, _rootForEatingFoodDisert.get())) {
                piece->DO_LocalMove(true, glm::vec3(0.0f), true, kIdentity, 0.0f, kHoldDuration);
                _currentEatingPizzaPiece = piece;
            }
        } else {
            food->transform().setParent(_rootForEatingFoodDisert.get(), true);
        }
        if (playAnim && anim) anim->AnimUpperEating();
    }
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // The food moves to the origin of its parent over half a second instead of jumping there.
    tweens.tweenLocalPosition(food->transform(), glm::vec3(0.0f), kHoldDuration);
    tweens.tweenLocalRotation(food->transform(), kIdentity, kHoldDuration);
    // For a pizza this is the whole pizza, not the piece, and putting the piece back depends on
    // it.
    _currentEatingFood = food;
    return true;
}

QVPfMenuObjectBase* QVPfNPCCustomer::PopupEatingFood() {
    QVPfMenuObjectBase* food = _currentEatingFood.get();
    if (!food) {
        // The food may have gone away by itself; its piece then has nothing to return to, so that
        // reference is dropped too.
        _currentEatingPizzaPiece.reset();
        return nullptr;
    }
    // Must come before the reference to the food is cleared, as the piece finds its pizza through
    // it. The caller receives the pizza with the piece put back.
    _TryToGetBackEatingPizzaPiece(true);
    _currentEatingFood.reset();
    return food;
}

void QVPfNPCCustomer::_TryToGetBackEatingPizzaPiece(bool /*withEffect*/) {
    QVPfPizzaCookedPiece* piece = _currentEatingPizzaPiece.get();
    // Cleared in any case, so a second call does not push the same piece again. A piece whose food
    // is no longer a pizza is simply let go.
    _currentEatingPizzaPiece.reset();
    if (!piece) return;
    if (auto* pizza = dynamic_cast<QVPfPizzaCooked*>(_currentEatingFood.get()))
        pizza->PushPizzaPiece(0, piece, true);
}

// ---- Animations ----

void QVPfNPCCustomer::InvokeAnim(QVNPCAnimType animType) {
    if (QVAnimCustomer* anim = _anim.get()) anim->InvokeAnim(animType);
}

// The height is taken in world space, not from the customer's feet: 0.5 plays the low animation,
// 1.5 the high one, and the limits 0.8 and 1.2 themselves the middle one.
void QVPfNPCCustomer::InvokeAnimPickUp(const glm::vec3& pickupItemPosition) {
    QVAnimCustomer* anim = _anim.get();
    if (!anim) return;
    if (pickupItemPosition.y < CustomerPayment::PickUpLowBelow)
        anim->AnimPickUpLow();
    else if (pickupItemPosition.y > CustomerPayment::PickUpHighAbove)
        anim->AnimPickUpHigh();
    else
        anim->AnimPickUpMiddle();
}

void QVPfNPCCustomer::InvokeAnimWaitInCounter() {
    if (QVAnimCustomer* anim = _anim.get()) anim->AnimIdleNormal();
}

// ---- Store closing ----

bool QVPfNPCCustomer::ShouldGoOutOnStoreClose() const {
    if (_didPaymentSubmit || _didPaymentComplete) return false;
    return _currentStatus != QVCustomerStatus::WaitingMenu;
}

// ---- Plain access ----

QVPfInteractableObjectBase* QVPfNPCCustomer::TargetCounter() const {
    // The same reference as in TargetCounterBase, seen as a plain interactable object for callers
    // that do not need the counter's own interface.
    return _targetCounter.get();
}
QVPfCounterBase* QVPfNPCCustomer::TargetCounterBase() const {
    return _targetCounter.get();
}
// Like the other setters below, this just stores the reference, and null clears it. The counter
// itself is not told.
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
// Changes which line the customer refers to and nothing else; joining the line or giving up a
// waiting point has to be done separately.
void QVPfNPCCustomer::SetCurrentWaitLine(QVCustomerWaitLine* line) {
    _currentWaitLine = line;
}
QVPfInteractableObjectBase* QVPfNPCCustomer::CurrentTableToEat() const {
    return _currentTableToEat.get();
}
// The chair is kept apart in the chair index, so a change of table needs a matching index as well.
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
// Null while no bubble is up, because the reference is dropped both when the bubble times out and
// when it is hidden.
QVPfCustomerChatDialog* QVPfNPCCustomer::ChatDialog() const {
    return _chatDialog.get();
}
// The tray given through PushCustomerTray, which hangs under _rootTray. It is separate from the
// tray or bag of a serving, and a customer can have both.
QVPfCustomerTray* QVPfNPCCustomer::CustomerTray() const {
    return _customerTray.get();
}
// Unlike PeekCustomerTray, this returns what was served whatever the order type, so the result may
// be a bag.
QVPfMenuServeCustomerTrayOrBag* QVPfNPCCustomer::CustomerTrayOrBag() const {
    return _customerTrayOrBagRef.get();
}
// While a pizza is being eaten this is the pizza, not the piece at the customer's mouth.
QVPfMenuObjectBase* QVPfNPCCustomer::CurrentEatingFood() const {
    return _currentEatingFood.get();
}

} // namespace game
