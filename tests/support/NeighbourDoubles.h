#pragma once

// Do-nothing stand-ins for the player and staff interfaces, for tests that only need an occupant to exist.
// Each method is virtual, so a test overrides just what it watches.

#include "engine/core/Routine.h"
#include "game/framework/tasksystem/InputCameraServices.h"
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
    game::DescriptorElement::QVCustomerType CustomerType() const override { return {}; }
    void SetPosition(const glm::vec3&) override {}
    void SetLookAt(const glm::vec3&) override {}
    void SetAgentAvoidancePriority(int) override {}
    void StartMoving(engine::Transform*, engine::Transform*, bool) override {}
    void DestroySelf(float, float) override {}
    std::uint64_t CurrentCustomerOrderID() const override { return 0; }
    const std::vector<QVMenuType>& MenuToOrder() const override { return menus; }
    game::QVPfInteractableObjectBase* TargetCounter() const override { return nullptr; }

    std::uint64_t id;
    std::vector<QVMenuType> menus;
};

} // namespace testdoubles
