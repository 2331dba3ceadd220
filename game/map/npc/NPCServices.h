#pragma once

#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTransformValue.h"
#include "game/map/npc/QVNPCStatusTypes.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class QVPfInteractableObjectBase;
class QVTaskMyGameMain;

// What the store uses of the customers, cars, delivery men, staff and advert characters, and of their wait
// lines and points. The characters implement these on their pooled components.

// A wait line of a counter, pick-up table or drink machine (`QVCustomerWaitLine`).
class IQVCustomerWaitLine {
public:
    virtual ~IQVCustomerWaitLine() = default;
    virtual engine::Transform* PeekRandomPoint() = 0;
    virtual engine::Transform* OccupyPoint(engine::GameObject* object) = 0;
    virtual void UnoccupyPoint(engine::GameObject* object) = 0;
    // Also true with no points.
    virtual bool IsFull() const = 0;
    virtual int GetCurrentOccuypingPointCount() const = 0;
    virtual int WaitingObject_GetCount() const = 0;
    virtual void Cleanup() = 0;
    // The queue operations: the tail rule without reserving, the point held, moving up.
    virtual engine::Transform* OccupyTail(engine::GameObject* object) = 0;
    virtual engine::Transform* PeekPoint() = 0;
    virtual int GetOccupyedPointIndex(engine::GameObject* object) const = 0;
    virtual int GetEmptyPointInFrontOf(int index) const = 0;
    virtual void ChangeOccupyingPoint(engine::GameObject* object, int newWaitPointIndex) = 0;
    virtual int GetWaitPointCount() const = 0;
    virtual engine::Transform* GetWaitPointAt(int index) const = 0;
    virtual void WaitingObject_Register(engine::GameObject* object) = 0;
    virtual void WaitingObject_Unregister(engine::GameObject* object) = 0;
};

// The city's spawn and exit pairs (`QVNPCSpawnPoints`).
class IQVNPCSpawnPoints {
public:
    virtual ~IQVNPCSpawnPoints() = default;
    // A (spawn, exit) pair drawn uniformly; both null without pairs.
    virtual std::pair<engine::Transform*, engine::Transform*> GetRandomSpawnPoint() = 0;
    virtual int GetSpawnCount() const = 0;
    // Both null out of range.
    virtual std::pair<engine::Transform*, engine::Transform*> GetSpawnPointAt(int index) const = 0;
};

// A shuffled round of points (`QVRandomPoints`).
class IQVRandomPoints {
public:
    virtual ~IQVRandomPoints() = default;
    // Refilled and reshuffled when used up; null without points.
    virtual engine::Transform* GetNextRandomPoint() = 0;
    // Null out of range.
    virtual engine::Transform* GetPointAt(int index) const = 0;
};

// A walking customer (`QVPfNPCCustomer`); cars are customers too.
class IQVPfNPCCustomer {
public:
    virtual ~IQVPfNPCCustomer() = default;
    virtual std::uint64_t ID() const = 0;
    virtual DescriptorElement::QVCustomerType CustomerType() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual void SetLookAt(const glm::vec3& point) = 0;
    virtual void SetAgentAvoidancePriority(int priority) = 0;
    virtual void StartMoving(engine::Transform* spawnPoint, engine::Transform* exitPoint,
                             bool canVisitStore) = 0;
    virtual void DestroySelf(float delay, float effect) = 0;
    virtual std::uint64_t CurrentCustomerOrderID() const = 0;
    virtual const std::vector<QVInteractableType::QVMenuType>& MenuToOrder() const = 0;
    // The counter or kiosk the customer chose to queue at; null before it chose.
    virtual QVPfInteractableObjectBase* TargetCounter() const = 0;
};

// What a counter or kiosk asks of the customer it serves (`QVPfNPCCustomer`, cars included); the customer
// implements it beside `IQVPfNPCCustomer`. Counters and kiosks pass themselves as plain components.
class IQVPfNPCCustomerAtCounter {
public:
    virtual ~IQVPfNPCCustomerAtCounter() = default;
    // The counter draws the id for a customer that has none (0).
    virtual void SetCurrentCustomerOrderID(std::uint64_t orderID) = 0;
    virtual float TipOnCounter() const = 0;
    virtual float TipOnTable() const = 0;
    // No counter tip, the table tip from the total, the kiosk animation, then a card payment of the total.
    virtual void Kiosk_NotifyReady(float total, engine::Component* kiosk) = 0;
    // True marks the payment complete and hides the payment item.
    virtual void SetDidPaymentComplete(bool complete) = 0;
    // Once per visit, into the counter's tip box when it has a valid one.
    virtual void TryToLeaveCounterTip(engine::Component* counter, bool byPlayer) = 0;
};

// The delivery desk's invisible stand-by customer (`QVPfNPCCustomerDummy`).
class IQVPfNPCCustomerDummy {
public:
    virtual ~IQVPfNPCCustomerDummy() = default;
    virtual void Cleanup() = 0;
};

// A delivery man (`QVPfNPCDeliveryMan`).
class IQVPfNPCDeliveryMan {
public:
    virtual ~IQVPfNPCDeliveryMan() = default;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual void SetLookAt(const glm::vec3& point) = 0;
    virtual void SetAgentAvoidancePriority(int priority) = 0;
    virtual void StartWork(engine::Transform* spawnPoint, engine::Transform* homePoint) = 0;
    virtual void DestroySelf(float delay, float effect) = 0;
};

// A staff member (`QVPfNPCStaffBase`) of any role.
class IQVPfNPCStaffBase {
public:
    virtual ~IQVPfNPCStaffBase() = default;
    virtual DescriptorElement::QVStaffType StaffType() const = 0;
    virtual void SetAgentAvoidancePriority(int priority) = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual void SetPointInfo(engine::Transform* spawnPoint,
                              const std::vector<engine::Transform*>& readyPoints) = 0;
    virtual void SetActionSpeed(float speed) = 0;
    virtual void SetParentTask(QVTaskMyGameMain* task) = 0;
    // Status 201 or 202.
    virtual bool IsStaffHired() const = 0;
    virtual void StartWork() = 0;
    // Ends its work loop; a following `StartWork` restarts it at a newly assigned workplace.
    virtual void StopWork() {}
    virtual void YieldToPlayer() = 0;
    virtual void DestroySelf(float delay, float effect) = 0;

    // What the player character uses when it aims at or taps a staff member. The defaults suit a staff
    // member without those parts.
    virtual void ShowOutline(bool /*show*/) {}
    // The camera the player looks through while talking to this staff member; null without one.
    virtual engine::Component* GetVirtualCameraForPlayer() const { return nullptr; }
    // `isTalkingWithPlayer`.
    virtual void SetTalkingWithPlayer(bool /*talking*/) {}
    // Pauses or resumes the staff member's work while its workstation is chosen.
    virtual void PauseWork(bool /*pause*/) {}
    // Advert characters: whether the player may talk to it now (it can interact and is not hired).
    virtual bool CanInteractWithPlayer() const { return true; }
    // What the staff registry sets and reads when it creates, ends and counts characters.
    virtual void SetRotation(const glm::quat& /*rotation*/) {}
    virtual void SetStaffStatus(QVStaffStatus /*status*/) {}
    virtual QVHiringStatus HiringStatus() const { return QVHiringStatus::None; }
    // Setting `HiredTerminated` makes the character finish and leave.
    virtual void SetHiringStatus(QVHiringStatus /*status*/) {}
};

// The promoter and the investor (`QVPfNPCADBase`).
class IQVPfNPCADBase {
public:
    virtual ~IQVPfNPCADBase() = default;
    virtual void StartWork() = 0;
    virtual void SetWaypoints(const std::vector<engine::Transform*>& waypoints) = 0;
    virtual void SetHired(int startDay, float startSecond, float duration) = 0;
};

// What the gameplay task asks of the customer spawner (`QVGameManagerCustomer`) while it restores the
// customers and cars that were waiting for their food when the game was saved. The task reaches it on the
// game manager's customer sub-manager; without it nobody is restored.
class IQVGameManagerCustomerRestore {
public:
    using WaitingData = ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData;

    virtual ~IQVGameManagerCustomerRestore() = default;
    // A walking customer placed at the value's position and rotation, waiting for its menu; null when none.
    virtual IQVPfNPCCustomer* SpawnCustomerWaitingMenu(const WaitingData* waitingData,
                                                       const QVTransformValue& transformValue) = 0;
    // A car put back at its saved distance along the drive-thru path; null when none.
    virtual IQVPfNPCCustomer* SpawnCustomerCarWaitingMenu(std::uint64_t orderID,
                                                          const WaitingData* waitingData) = 0;
};

} // namespace game
