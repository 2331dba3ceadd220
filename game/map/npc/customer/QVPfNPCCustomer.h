#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVNPCStatusTypes.h"
#include "game/map/npc/QVPfNPCBase.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class NavMeshAgent;
namespace bt {
class BehaviorTree;
class Registry;
} // namespace bt
} // namespace engine

namespace game {

class QVAnimCustomer;
class QVCustomerWaitLine;
class QVPfCounterBase;
class QVPfCustomerChatDialog;
class QVPfCustomerTray;
class QVPfInteractableObjectBase;
class QVPfMachineBase;
class QVPfMenuObjectBase;
class QVPfMenuServeCustomerTrayOrBag;
class QVPfMenuServeTableTray;
class QVPfPaymentMethod;
class QVPfPizzaCookedPiece;

// The pedestrian who may come in, queue, order, pay, pick its order up, fill its drink, eat and leave. It
// holds the state of one visit and what the tree, the counters, the kiosk and the checkouts call; the
// visit itself is run by its behaviour tree. Pooled: `Cleanup` readies it for the next visit.
class QVPfNPCCustomer : public QVPfNPCBase,
                        public IQVPfNPCCustomer,
                        public IQVPfNPCCustomerAtCounter,
                        public IQVPfNPCCustomerCheckout {
public:
    using QVCustomerStatus = game::QVCustomerStatus;
    using QVCustomerType = DescriptorElement::QVCustomerType;
    using QVCustomerOrderType = DescriptorElement::QVCustomerOrderType;
    using QVCustomerTalkType = DescriptorElement::QVCustomerTalkType;
    using QVNPCEmotionType = DescriptorElement::QVNPCEmotionType;
    using QVPaymentType = DescriptorElement::QVPaymentType;
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfNPCCustomer>& fields);
    // The properties tree documents bind their variables to.
    static void describeTreeProperties(engine::bt::Registry& registry);

    // QVPfNPCBase
    void Cleanup() override;
    void InvokeAnim(QVNPCAnimType animType) override;
    void DestroySelf(float delay, float durationEffect) override {
        QVPfNPCBase::DestroySelf(delay, durationEffect);
    }

    // Where the checkouts animate money from: the payment item's parent, else the customer itself.
    engine::Transform* GetParentHandOfPaymentMethod() const override;
    // Warps the agent onto the mesh near `position` (within 0.25); sets the transform without an agent.
    void SetPosition(const glm::vec3& position) override;
    virtual glm::vec3 GetPosition() const;
    void SetLookAt(const glm::vec3& point) override;
    void SetRotation(const glm::quat& rotation) override;
    // Starts a visit: Stroll for a visitor, GoExit for a passer-by.
    void StartMoving(engine::Transform* startPoint, engine::Transform* exitPoint,
                     bool canVisitStore) override;
    void PlaySfxPaymentResult(bool success) override;
    void PlaySfxPaymentResultWityJoy() override;
    // The order's icons for 3 s; a bubble already shown is reused.
    virtual void ShowChatDialogRecipe(const std::vector<QVMenuType>& menuTypes);
    // A talk line for 3 s; NoAvailableCounter_Random picks a line.
    virtual void ShowChatDialogTalk(QVCustomerTalkType talkType);
    // Nothing for walking customers.
    void ShowChatDialogEmojiWith(QVNPCEmotionType /*emotionType*/) override {}
    virtual void HideChatDialogRecipeWith();
    virtual void _OnShowPaymentPassover(QVPaymentType paymentType, bool isRequestByPlayer);
    virtual void _OnShowKioskCheckout();
    // Decides card or cash, the cash handed over and both tips, and submits them to the counter.
    // `counter` is the counter component (a `QVPfCounterBase`); anything else only skips the submission.
    void RequestPayment(float totalPrice, engine::Component* counter, bool requestByPlayer) override;
    virtual QVPaymentType PaymentMethod_GetMethod() const;
    virtual void PaymentMethod_SetMethod(QVPaymentType type);
    virtual void PaymentMethod_Show();
    void PaymentMethod_Hide() override;
    void PaymentMethod_ShowOutline(bool show) override;
    void PaymentMethod_SetInteractable(bool interactable) override;
    bool PaymentMethod_IsTapped() const override;
    virtual void PaymentMethod_ForceTap();
    // False when a tray or bag is already carried.
    virtual bool PerformMenuServing(QVPfMenuServeCustomerTrayOrBag* trayOrBag, QVCustomerOrderType orderType,
                                    bool withEffect);
    virtual bool PushCustomerTray(QVPfCustomerTray* tray);
    virtual QVPfMenuServeTableTray* PopupCustomerTray(engine::Transform* parent);
    virtual QVPfMenuServeCustomerTrayOrBag* PeekCustomerTray() const;
    virtual void InvokeAnimPickUp(const glm::vec3& pickupItemPosition);
    void InvokeAnimWaitInCounter() override;

    // IQVPfNPCCustomer
    std::uint64_t ID() const override { return QVPfNPCBase::ID(); }
    QVCustomerType CustomerType() const override { return _customerType; }
    void SetAgentAvoidancePriority(int priority) override;
    std::uint64_t CurrentCustomerOrderID() const override { return _currentCustomerOrderID; }
    const std::vector<QVMenuType>& MenuToOrder() const override { return _menuToOrder; }
    QVPfInteractableObjectBase* TargetCounter() const override;

    // IQVPfNPCCustomerAtCounter
    void SetCurrentCustomerOrderID(std::uint64_t orderID) override { _currentCustomerOrderID = orderID; }
    float TipOnCounter() const override { return _tipOnCounter; }
    float TipOnTable() const override { return _tipOnTable; }
    // No counter tip, the table tip from the total, the kiosk animation, then a card payment of the total.
    void Kiosk_NotifyReady(float totalPrice, engine::Component* kiosk) override;
    void SetDidPaymentComplete(bool complete) override;
    void TryToLeaveCounterTip(engine::Component* counter, bool byPlayer) override;

    // What the spawner sets when it sends the customer out or restores a waiting one.
    void SetID(std::uint64_t id) override { QVPfNPCBase::SetID(id); }
    void RestoreWaitingOrder(std::uint64_t orderID, const std::vector<QVMenuType>& menus, float tipOnCounter,
                             float tipOnTable) override;

    // Lifecycle.
    void ReturnSelf();
    void EnableBehaviourTree(bool enable);
    void EnableMovable(bool enable);

    // Order and speech.
    void SetMenuToOrder(const std::vector<QVMenuType>& menus) { _menuToOrder = menus; }
    const std::vector<QVMenuType>& GetMenuToOrder() const { return _menuToOrder; }
    void SetCustomerOrderID(std::uint64_t id) { _currentCustomerOrderID = id; }
    QVCustomerOrderType GetCurrentOrderType() const { return _currentCustomerOrderType; }
    bool HasDrinkMenu() const;
    void TryToShowTutorialHandClickForPayment() override;

    // Serving and holding.
    void ChangeOrderTypeToGo();
    bool IsLeftHandFull() const;
    bool IsRightHandFull() const;

    // Eating and drinking.
    bool PushEatingFood(QVPfMenuObjectBase* food, bool playAnim);
    QVPfMenuObjectBase* PopupEatingFood();

    // Store closing: whether the customer leaves when the store may no longer be visited.
    bool ShouldGoOutOnStoreClose() const;
    void ForceTransitCustomerStatusTo(QVCustomerStatus status) { _currentStatus = status; }

    // Properties of one visit.
    QVCustomerStatus CurrentStatus() const { return _currentStatus; }
    void SetCurrentStatus(QVCustomerStatus status) override { _currentStatus = status; }
    QVAnimCustomer* Anim() const;
    bool IsFemale() const { return _isFemale; }
    QVPfPaymentMethod* PaymentMethod() const;
    engine::NavMeshAgent* NavAgent() const;
    engine::bt::BehaviorTree* BehaviourTree() const;
    engine::Transform* StartPoint() const { return _startPoint.get(); }
    void SetStartPoint(engine::Transform* point) { _startPoint = point; }
    engine::Transform* ExitPoint() const { return _exitPoint.get(); }
    void SetExitPoint(engine::Transform* point) { _exitPoint = point; }
    engine::Transform* TargetDestination() const { return _targetDestination.get(); }
    void SetTargetDestination(engine::Transform* point) { _targetDestination = point; }
    QVPfCounterBase* TargetCounterBase() const;
    void SetTargetCounter(QVPfCounterBase* counter);
    QVPfMachineBase* TargetDrinkMachine() const;
    void SetTargetDrinkMachine(QVPfMachineBase* machine);
    QVPfInteractableObjectBase* CurrentPurchasePlate() const;
    void SetCurrentPurchasePlate(QVPfInteractableObjectBase* plate);
    QVCustomerWaitLine* CurrentWaitLine() const;
    void SetCurrentWaitLine(QVCustomerWaitLine* line);
    QVPfInteractableObjectBase* CurrentTableToEat() const;
    void SetCurrentTableToEat(QVPfInteractableObjectBase* table);
    int CurrentTableChairIndex() const { return _currentTableChairIndex; }
    void SetCurrentTableChairIndex(int index) { _currentTableChairIndex = index; }
    float EatingDurationAtTable() const { return _eatingDurationAtTable; }
    void SetEatingDurationAtTable(float seconds) { _eatingDurationAtTable = seconds; }
    bool DidPaymentSubmit() const { return _didPaymentSubmit; }
    bool DidPaymentComplete() const override { return _didPaymentComplete; }
    bool TipOnCounterHandled() const { return _tipOnCounterHandled; }
    void SetTipOnCounter(float tip) { _tipOnCounter = tip; }
    void SetTipOnTable(float tip) { _tipOnTable = tip; }
    QVPfCustomerChatDialog* ChatDialog() const;
    QVPfCustomerTray* CustomerTray() const;
    QVPfMenuServeCustomerTrayOrBag* CustomerTrayOrBag() const;
    QVPfMenuObjectBase* CurrentEatingFood() const;
    bool AwakeVerified() const { return _awakeVerified; }

protected:
    void _MyAwake() override;
    void _MyStart() override;
    // Takes the agent and the tree of its own object and stops the tree.
    virtual void _VerifyOnAwake();

    bool _HasRequiredReferences() const;
    void _RefreshEatingDurationAtTable();
    void _TryToShowChatDialogForOrderingMenu();
    // The decorations' extra tip as a fraction; 0 without city data.
    float _AdditionalTipFraction() const;
    void _DecideTips(float totalPrice, bool withCounterTip);
    // The forced card probability of the checkout tutorials; false when nothing is forced.
    bool _TryToCheckCreditCardPayment(float& probability) const;
    void _TryToGetBackEatingPizzaPiece(bool withEffect);
    QVPfCustomerChatDialog* _TakeChatDialog(const glm::vec3& localPosition);
    void _OnChatDialogExit();

    // Settings.
    engine::Ref<engine::Transform> _pivot;
    QVCustomerType _customerType = QVCustomerType::None;
    engine::Ref<engine::Transform> _rootTray;
    engine::Ref<QVAnimCustomer> _anim;
    bool _isFemale = false;
    glm::vec3 _localPosChatDialogOrderMenu{0.284f, 1.6f, 0.0f};
    glm::vec3 _localPosChatDialogTalk{0.284f, 1.7f, 0.0f};
    engine::Ref<engine::Transform> _rootForEatingFoodDisert;
    engine::Ref<engine::Transform> _rootForEatingFoodDrink;
    engine::Ref<QVPfPaymentMethod> _paymentMethod;
    engine::Ref<engine::NavMeshAgent> _navAgent;
    engine::Ref<engine::bt::BehaviorTree> _behaviorTree;

    // One visit.
    QVCustomerStatus _currentStatus = QVCustomerStatus::Stroll;
    std::vector<QVMenuType> _menuToOrder;
    std::uint64_t _currentCustomerOrderID = 0;
    QVCustomerOrderType _currentCustomerOrderType = QVCustomerOrderType::None;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _exitPoint;
    engine::Ref<engine::Transform> _targetDestination;
    engine::Ref<QVPfCounterBase> _targetCounter;
    engine::Ref<QVPfMachineBase> _targetDrinkMachine;
    engine::Ref<QVPfInteractableObjectBase> _currentPurchasePlate;
    engine::Ref<QVCustomerWaitLine> _currentWaitLine;
    engine::Ref<QVPfInteractableObjectBase> _currentTableToEat;
    int _currentTableChairIndex = -1;
    float _eatingDurationAtTable = 5.0f;
    bool _didPaymentSubmit = false;
    bool _didPaymentComplete = false;
    bool _tipOnCounterHandled = false;
    float _tipOnCounter = 0.0f;
    float _tipOnTable = 0.0f;
    engine::Ref<QVPfCustomerChatDialog> _chatDialog;
    engine::Ref<QVPfCustomerTray> _customerTray;
    engine::Ref<QVPfMenuServeCustomerTrayOrBag> _customerTrayOrBagRef;
    engine::Ref<QVPfMenuObjectBase> _currentEatingFood;
    engine::Ref<QVPfPizzaCookedPiece> _currentEatingPizzaPiece;
    bool _awakeVerified = false;
};

} // namespace game
