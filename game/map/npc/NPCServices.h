#pragma once

#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/datatype/QVTransformValue.h"
#include "game/map/npc/QVNPCStatusTypes.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class BezierPathComponent;
class Component;
class Sprite;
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

    // What the customer spawner sets when it sends a customer or car out, and when it recreates one that
    // was waiting for its menu when the game was saved. The defaults suit a character without those parts.
    virtual void SetID(std::uint64_t /*id*/) {}
    virtual void SetRotation(const glm::quat& /*rotation*/) {}
    // `_currentCustomerOrderID`, `_menuToOrder`, `_tipOnCounter` and `_tipOnTable` of a restored order.
    virtual void RestoreWaitingOrder(std::uint64_t /*orderID*/,
                                     const std::vector<QVInteractableType::QVMenuType>& /*menus*/,
                                     float /*tipOnCounter*/, float /*tipOnTable*/) {}
    // `_currentStatus`.
    virtual void SetCurrentStatus(QVCustomerStatus /*status*/) {}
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

// What the checkout at a counter (the player's or a cashier's) asks of the customer paying there
// (`QVPfNPCCustomer`, cars included); the customer implements it beside `IQVPfNPCCustomerAtCounter`.
class IQVPfNPCCustomerCheckout {
public:
    virtual ~IQVPfNPCCustomerCheckout() = default;
    // Decides card or cash, the cash handed over and both tips, submits the payment to the counter (a plain
    // component) and holds out the payment item.
    virtual void RequestPayment(float totalPrice, engine::Component* counter, bool requestByPlayer) = 0;
    virtual void PaymentMethod_ShowOutline(bool show) = 0;
    virtual void PaymentMethod_SetInteractable(bool interactable) = 0;
    virtual bool PaymentMethod_IsTapped() const = 0;
    virtual void PaymentMethod_Hide() = 0;
    virtual void InvokeAnimWaitInCounter() = 0;
    // The hand holding the payment item; the card flies from there into the device.
    virtual engine::Transform* GetParentHandOfPaymentMethod() const = 0;
    virtual void TryToShowTutorialHandClickForPayment() = 0;
    virtual void PlaySfxPaymentResult(bool success) = 0;
    virtual void PlaySfxPaymentResultWityJoy() = 0;
    virtual void InvokeAnim(QVNPCAnimType type) = 0;
    virtual void ShowChatDialogEmojiWith(DescriptorElement::QVNPCEmotionType emotion) = 0;
    virtual bool DidPaymentComplete() const = 0;
};

// What walking customers and their trees tell the customer spawner (`QVGameManagerCustomer`) and ask of
// it: the registries of visitors, of customers inside the store and of customers waiting for their menu.
// The customers reach it on the game manager's customer sub-manager.
class IQVGameManagerCustomerVisits {
public:
    virtual ~IQVGameManagerCustomerVisits() = default;
    // Drops the customer from its registries and sends it back to the pool (`DestroySelf(0, 0)`).
    virtual void RemoveCustomer(IQVPfNPCCustomer* customer) = 0;
    virtual void NotifyCustomerEnterStore(IQVPfNPCCustomer* customer) = 0;
    virtual void NotifyCustomerLeaveStore(IQVPfNPCCustomer* customer) = 0;
    virtual void RegisterCustomerWaitingForMenu(IQVPfNPCCustomer* customer) = 0;
    virtual void UnregisterCustomerFromWaitingFormenu(IQVPfNPCCustomer* customer) = 0;
    // Customers inside the store have reached the city's visitor limit; false without city data.
    virtual bool IsStoreFull() const = 0;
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

// What a delivery man reports to the delivery sub-manager (`QVGameManagerDelivery`): that it took its bag,
// and that it is home, where the sub-manager forgets it and sends it back to the pool.
class IQVDeliveryManRegistry {
public:
    virtual ~IQVDeliveryManRegistry() = default;
    virtual void NotifyDeliveryManPickedUpDeliveryMenu(IQVPfNPCDeliveryMan* deliveryMan) = 0;
    virtual void RemoveDeliveryMan(IQVPfNPCDeliveryMan* deliveryMan) = 0;
};

// A drive-thru car (`QVPfNPCCustomerCar`), a customer that follows the store's driving path; it implements
// this beside the customer interfaces.
class IQVPfNPCCustomerCar {
public:
    virtual ~IQVPfNPCCustomerCar() = default;
    // The path, the car spawned just before this one (may be null) and the two stops along the path.
    virtual void SetDrivingPath(engine::BezierPathComponent* path, IQVPfNPCCustomerCar* frontCar,
                                float distanceToOrderStation, float distanceToCounter) = 0;
    // A car rebuilt from a saved waiting order: from that distance straight to the counter.
    virtual void RestoreCarToWaitingMenu(float movedDistance) = 0;
    virtual float CurrentMovedDistance() const = 0;
};

// What a drive-thru car reports to the customer sub-manager (`QVGameManagerCustomer`): its arrival at and
// departure from the drive-thru desk, and the end of its path, where the sub-manager forgets it and sends
// it back to the pool.
class IQVCustomerCarRegistry {
public:
    virtual ~IQVCustomerCarRegistry() = default;
    virtual void NotifyCustomerCarEnterDriveThru(IQVPfNPCCustomerCar* car) = 0;
    virtual void NotifyCustomerCarLeaveDriveThru(IQVPfNPCCustomerCar* car) = 0;
    virtual void RemoveCustomerCar(IQVPfNPCCustomerCar* car) = 0;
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

// The speech bubble over a character (`QVPfCustomerChatDialog`, pool item 12301), as the advert characters
// show their talk line.
class IQVPfCustomerChatDialog {
public:
    virtual ~IQVPfCustomerChatDialog() = default;
    // A talk line, with the emoji picture when one is given; with a duration above 0 the bubble hides
    // itself after it, calling `onExit` first.
    virtual void ShowChatDialogTalk(const std::string& strTalk,
                                    std::shared_ptr<const engine::Sprite> spriteEmoji,
                                    std::function<void()> onExit, float duration) = 0;
    // Back to the pool at once.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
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
    virtual IQVPfNPCCustomerCar* SpawnCustomerCarWaitingMenu(std::uint64_t orderID,
                                                             const WaitingData* waitingData) = 0;
};

} // namespace game
