/*
 * Test doubles for pooled customers, cars and couriers. What the game code asks of them is stored
 * in public fields, so a test can read back where a character was sent without simulating any
 * movement. The customer's id, order, menus and status are also served through the interface
 * getters, so the game code gets back what it set. The types have to be registered through
 * registerFlowDoubles before a fixture that uses them is instantiated, which FlowTest does in its
 * SetUp.
 */
#pragma once

#include "engine/data/ComponentRegistry.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/npc/NPCServices.h"

#include <cstdint>
#include <vector>

namespace flowtest {

using QVMenuType = game::QVInteractableType::QVMenuType;

// A pooled walking customer that records what the spawner did to it.
class FakeCustomer : public game::QVObjectPoolItemBase, public game::IQVPfNPCCustomer {
public:
    // Of the double's own state only customerType is listed, so it can come from loaded data; the
    // recorded calls are plain runtime state.
    static void describe(engine::FieldList<FakeCustomer>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>().field("customerType", &FakeCustomer::customerType);
    }

    void InitializeObjectPool() override {}
    // Back in the pool: the next use starts afresh.
    void CleanupObjectPool() override {
        // Only what belongs to one use is cleared. Positions, priority, spawn points and tips keep
        // their last values, and destroyed goes on counting over all uses of the same object.
        id = 0;
        started = 0;
        orderID = 0;
        menus.clear();
        status = game::QVCustomerStatus::GoExit;
    }

    std::uint64_t ID() const override { return id; }
    // The type is held as a plain integer for the field list and cast without a range check, so
    // the data must hold a valid enumerator value.
    game::DescriptorElement::QVCustomerType CustomerType() const override {
        return static_cast<game::DescriptorElement::QVCustomerType>(customerType);
    }
    void SetPosition(const glm::vec3& p) override { position = p; }
    void SetLookAt(const glm::vec3& p) override { lookAt = p; }
    void SetAgentAvoidancePriority(int p) override { priority = p; }
    void StartMoving(engine::Transform* spawn, engine::Transform* exit, bool canVisit) override {
        spawnPoint = spawn;
        exitPoint = exit;
        canVisitStore = canVisit;
        // Reset by CleanupObjectPool, so 1 means started exactly once in the current use.
        ++started;
    }
    void DestroySelf(float delay, float effect) override {
        // Counted here, then passed on with both arguments, so the object still goes through the
        // pool item's own removal.
        ++destroyed;
        game::QVObjectPoolItemBase::DestroySelf(delay, effect);
    }
    std::uint64_t CurrentCustomerOrderID() const override { return orderID; }
    // Hands out the member itself: a reference kept by the caller reads empty once
    // CleanupObjectPool has run.
    const std::vector<QVMenuType>& MenuToOrder() const override { return menus; }
    game::QVPfInteractableObjectBase* TargetCounter() const override { return nullptr; }
    void SetID(std::uint64_t value) override { id = value; }
    void SetRotation(const glm::quat& r) override { rotation = r; }
    void RestoreWaitingOrder(std::uint64_t order, const std::vector<QVMenuType>& ordered, float counterTip,
                             float tableTip) override {
        // Takes over the order data only; the status stays as it is until SetCurrentStatus is
        // called.
        orderID = order;
        menus = ordered;
        tipOnCounter = counterTip;
        tipOnTable = tableTip;
    }
    void SetCurrentStatus(game::QVCustomerStatus s) override { status = s; }

    std::int32_t customerType = 0;
    std::uint64_t id = 0;
    glm::vec3 position{0.0f};
    glm::vec3 lookAt{0.0f};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int priority = -1;
    engine::Transform* spawnPoint = nullptr;
    engine::Transform* exitPoint = nullptr;
    bool canVisitStore = false;
    int started = 0;
    int destroyed = 0;
    std::uint64_t orderID = 0;
    std::vector<QVMenuType> menus;
    float tipOnCounter = 0.0f;
    float tipOnTable = 0.0f;
    game::QVCustomerStatus status = game::QVCustomerStatus::GoExit;
};

// A pooled drive-thru car: a customer that drives a path; the test moves it along by hand.
class FakeCar : public FakeCustomer, public game::IQVPfNPCCustomerCar {
public:
    static void describe(engine::FieldList<FakeCar>& fields) { fields.inherit<FakeCustomer>(); }

    void CleanupObjectPool() override {
        // The override replaces the customer's cleanup, so it has to be called here; otherwise id,
        // order and status would leak into the next use.
        FakeCustomer::CleanupObjectPool();
        distance = 0.0f;
        path = nullptr;
        frontCar = nullptr;
        restoredDistance = -1.0f;
    }

    float CurrentMovedDistance() const override { return distance; }
    void SetDrivingPath(engine::BezierPathComponent* p, game::IQVPfNPCCustomerCar* front, float toStation,
                        float toCounter) override {
        path = p;
        frontCar = front;
        distanceToOrderStation = toStation;
        distanceToCounter = toCounter;
    }
    void RestoreCarToWaitingMenu(float moved) override {
        // Both are set: distance is what CurrentMovedDistance reports and may be moved on by the
        // test, while restoredDistance keeps the value passed in. After a restore at 12 and a move
        // to 15 they read 15 and 12.
        restoredDistance = moved;
        distance = moved;
    }

    float distance = 0.0f;
    engine::BezierPathComponent* path = nullptr;
    game::IQVPfNPCCustomerCar* frontCar = nullptr;
    float distanceToOrderStation = 0.0f;
    float distanceToCounter = 0.0f;
    // Negative means not restored in this use, which keeps a restore at distance 0
    // distinguishable.
    float restoredDistance = -1.0f;
};

// A pooled delivery man that records where it was sent.
class FakeDeliveryMan : public game::QVObjectPoolItemBase, public game::IQVPfNPCDeliveryMan {
public:
    static void describe(engine::FieldList<FakeDeliveryMan>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>();
    }

    void InitializeObjectPool() override {}
    // Nothing is reset, so the recorded points can still be read after the courier is back in the
    // pool.
    void CleanupObjectPool() override {}
    void SetPosition(const glm::vec3& p) override { position = p; }
    void SetLookAt(const glm::vec3& p) override { lookAt = p; }
    void SetAgentAvoidancePriority(int p) override { priority = p; }
    void StartWork(engine::Transform* spawn, engine::Transform* home) override {
        spawnPoint = spawn;
        homePoint = home;
    }
    void DestroySelf(float delay, float effect) override {
        ++destroyed;
        game::QVObjectPoolItemBase::DestroySelf(delay, effect);
    }

    glm::vec3 position{0.0f};
    glm::vec3 lookAt{0.0f};
    int priority = -1;
    engine::Transform* spawnPoint = nullptr;
    engine::Transform* homePoint = nullptr;
    int destroyed = 0;
};

// Inline because the header may be included by several test sources of one program.
inline void registerFlowDoubles(engine::ComponentRegistry& registry) {
    registry.add<FakeCustomer>("FakeCustomer");
    registry.add<FakeCar>("FakeCar");
    registry.add<FakeDeliveryMan>("FakeDeliveryMan");
}

} // namespace flowtest
