#pragma once

// Do-nothing stand-ins for the player, staff and customer interfaces, for tests that only need an occupant
// to exist, and customers that answer a counter's checkout. Each method is virtual, so a test overrides
// just what it watches.

#include "engine/core/Routine.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/NPCServices.h"

namespace testdoubles {

class NullPlayer : public game::IQVPfCharacterPlayer {
public:
    void SetGameController(game::ControllerGame*) override {}
    void SetParentTask(game::QVTaskMyGameMain*) override {}
    void SetParentHand(engine::Transform*) override {}
    engine::Component* VirtualCamera() const override { return nullptr; }
    void EnableInput(bool) override {}
    void EnableCharacterController(bool) override {}
    void SetPosition(const glm::vec3&) override {}
    void SetHorizontalRotateAngle(float) override {}
    glm::vec3 GetPosition() const override { return {}; }
    bool IsOccupyingSomething() const override { return false; }
    bool IsQueryRecipePriceShowing() const override { return false; }
    void TryToShowCameraAtTarget(engine::Transform*) override {}
    engine::Routine CoroutineTryToStartTutorialForTask(game::QVTaskType::QVTask) override { co_return; }
    void TryToShowTutorialForActionMenu(game::QVInteractableType::QVInteractionType) override {}
    void NotifyUserTaskStart(int, const game::QVStaticTaskInfoData*) override {}
    void NotifyUserTaskComplete(int, const game::QVStaticTaskInfoData*) override {}
    void DestroySelf() override {}
};

class NullStaff : public game::IQVPfNPCStaffBase {
public:
    game::DescriptorElement::QVStaffType StaffType() const override { return {}; }
    void SetAgentAvoidancePriority(int) override {}
    void SetPosition(const glm::vec3&) override {}
    void SetPointInfo(engine::Transform*, const std::vector<engine::Transform*>&) override {}
    void SetActionSpeed(float) override {}
    void SetParentTask(game::QVTaskMyGameMain*) override {}
    bool IsStaffHired() const override { return true; }
    void StartWork() override {}
    void YieldToPlayer() override {}
    void DestroySelf(float, float) override {}
};

// A customer that is only a name with an order: what tables, machines and searches keep a pointer to.
class NullCustomer : public game::IQVPfNPCCustomer {
public:
    using QVMenuType = game::QVInteractableType::QVMenuType;

    explicit NullCustomer(std::uint64_t id = 1) : id(id) {}

    std::uint64_t ID() const override { return id; }
    game::DescriptorElement::QVCustomerType CustomerType() const override { return type; }
    void SetPosition(const glm::vec3&) override {}
    void SetLookAt(const glm::vec3&) override {}
    void SetAgentAvoidancePriority(int) override {}
    void StartMoving(engine::Transform*, engine::Transform*, bool) override {}
    void DestroySelf(float, float) override {}
    std::uint64_t CurrentCustomerOrderID() const override { return orderID; }
    const std::vector<QVMenuType>& MenuToOrder() const override { return menus; }
    game::QVPfInteractableObjectBase* TargetCounter() const override { return nullptr; }

    std::uint64_t id;
    game::DescriptorElement::QVCustomerType type{};
    std::uint64_t orderID = 0;
    std::vector<QVMenuType> menus;
};

// A customer as a counter or kiosk sees it: it keeps the order id the counter draws, its tips and whether
// its payment completed.
class CounterCustomer : public NullCustomer, public game::IQVPfNPCCustomerAtCounter {
public:
    using NullCustomer::NullCustomer;

    void SetCurrentCustomerOrderID(std::uint64_t value) override { orderID = value; }
    float TipOnCounter() const override { return tipOnCounter; }
    float TipOnTable() const override { return tipOnTable; }
    void Kiosk_NotifyReady(float, engine::Component*) override {}
    void SetDidPaymentComplete(bool complete) override { paid = complete; }
    void TryToLeaveCounterTip(engine::Component*, bool) override {}

    float tipOnCounter = 0.0f;
    float tipOnTable = 0.0f;
    bool paid = false;
};

// A customer at a checkout: asked to pay, it submits its payment to the counter as the real one does, cash
// (handing over `cash`) or card by `payWith`.
class CheckoutCustomer : public CounterCustomer, public game::IQVPfNPCCustomerCheckout {
public:
    using QVPaymentType = game::DescriptorElement::QVPaymentType;
    using CounterCustomer::CounterCustomer;

    void RequestPayment(float total, engine::Component* counter, bool) override {
        ++requests;
        if (auto* c = dynamic_cast<game::QVPfCounterBase*>(counter))
            c->PendingOrder_SubmitRequestPayment(payWith, total,
                                                 payWith == QVPaymentType::Cash ? cash : 0.0f);
    }
    void PaymentMethod_ShowOutline(bool) override {}
    void PaymentMethod_SetInteractable(bool) override {}
    bool PaymentMethod_IsTapped() const override { return tapped; }
    void PaymentMethod_Hide() override {}
    void InvokeAnimWaitInCounter() override {}
    engine::Transform* GetParentHandOfPaymentMethod() const override { return nullptr; }
    void TryToShowTutorialHandClickForPayment() override {}
    void PlaySfxPaymentResult(bool) override {}
    void PlaySfxPaymentResultWityJoy() override {}
    void InvokeAnim(game::QVNPCAnimType) override {}
    void ShowChatDialogEmojiWith(game::DescriptorElement::QVNPCEmotionType) override {}
    bool DidPaymentComplete() const override { return paid; }

    QVPaymentType payWith = QVPaymentType::Cash;
    float cash = 10.0f;
    bool tapped = false;
    int requests = 0;
};

} // namespace testdoubles
