#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/path/BezierPathComponent.h"
#include "game/effect/transform/ObstacleRotationByOffset.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/car/QVPfNPCCustomerCarDriver.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

#include <cstdint>
#include <vector>

namespace game {

class QVPfCounterBase;

// A drive-thru customer: a car that drives the store's path, orders and pays at the order station, waits at
// the drive-thru counter for its tray or bag, leaves the counter tip and drives to the end of the path. It
// runs its own status machine every frame instead of a tree; the driver inside shows what a walking
// customer would.
class QVPfNPCCustomerCar : public QVPfNPCCustomer, public IQVPfNPCCustomerCar {
public:
    enum class _QVCarStatus : std::int32_t {
        Ready = 1,
        MoveToOrderStation = 101,
        WaitUntilMakeOrder = 102,
        MoveToCounter = 201,
        WaitUntilOccupyCounter = 202,
        WaitUntilMenuPrepared = 301,
        WaitBeforePickupMenu = 302,
        WaitBeforeLeaveCounter = 401,
        // Nothing enters it.
        ShowAngryBeforeMoveOut = 402,
        MoveOut = 501,
    };

    static constexpr float _durationBeforeLeaveOrderStation = 3.0f;
    static constexpr float _durationCheckMenuPrepared = 1.0f;
    static constexpr float _durationBeforePickupMenu = 1.0f;
    static constexpr float _durationBeforeLeaveCounter = 0.5f;
    static constexpr float _durationCheckCafeClose = 0.5f;
    static constexpr QVInteractableType::QVType _menuServeTable =
        QVInteractableType::QVType::MenuServeTable_DriveThru;
    static constexpr float _minDistanceBetweenCars = 8.0f;
    static constexpr float _accelaration = 5.0f;
    static constexpr float _decelaration = 50.0f;

    static void describe(engine::FieldList<QVPfNPCCustomerCar>& fields) {
        fields.inherit<QVPfNPCCustomer>()
            .field("_driver", &QVPfNPCCustomerCar::_driver)
            .field("_wheels", &QVPfNPCCustomerCar::_wheels)
            .field("_parentForFood", &QVPfNPCCustomerCar::_parentForFood);
    }

    // IQVPfNPCCustomerCar
    void SetDrivingPath(engine::BezierPathComponent* path, IQVPfNPCCustomerCar* frontCar,
                        float distanceToOrderStation, float distanceToCounter) override;
    void RestoreCarToWaitingMenu(float movedDistance) override;
    float CurrentMovedDistance() const override { return _currentDistanceInPath; }

    // QVObjectPoolItemBase and QVPfNPCBase
    void InitializeObjectPool() override;
    void Cleanup() override;
    // A car shows no walking animations.
    void InvokeAnim(QVNPCAnimType /*animType*/) override {}

    // QVPfNPCCustomer: what the driver shows instead.
    engine::Transform* GetParentHandOfPaymentMethod() const override;
    // The arguments are ignored: the car sets off from the start of its path.
    void StartMoving(engine::Transform* startPoint, engine::Transform* exitPoint,
                     bool canVisitStore) override;
    void PlaySfxPaymentResult(bool success) override;
    void PlaySfxPaymentResultWityJoy() override;
    void ShowChatDialogEmojiWith(QVNPCEmotionType /*emotionType*/) override {}
    void _OnShowPaymentPassover(QVPaymentType paymentType, bool isRequestByPlayer) override;
    void PaymentMethod_Show() override;
    void PaymentMethod_Hide() override;
    void PaymentMethod_ShowOutline(bool show) override;
    void PaymentMethod_SetInteractable(bool interactable) override;
    bool PaymentMethod_IsTapped() const override;
    // The tray at the driver's waist for here, anything else in the driver's right hand.
    bool PerformMenuServing(QVPfMenuServeCustomerTrayOrBag* trayOrBag, QVCustomerOrderType orderType,
                            bool withEffect) override;
    void InvokeAnimWaitInCounter() override;

    _QVCarStatus CarStatus() const { return _carStatus; }
    float CurrentCarSpeed() const { return _currentCarSpeed; }
    float Elapsed() const { return _elapsed; }
    float DistanceToOrderStation() const { return _distanceToOrderStation; }
    float DistanceToCounter() const { return _distanceToCounter; }
    float DistanceToEnd() const { return _distanceToEnd; }
    QVPfCounterBase* CurrentCounter() const;
    QVPfNPCCustomerCarDriver* Driver() const { return _driver.get(); }
    const std::vector<engine::Ref<ObstacleRotationByOffset>>& Wheels() const { return _wheels; }
    engine::BezierPathComponent* DrivingPath() const { return _drivingPath.get(); }
    // Whether the car ahead holds this one back now.
    bool IsBlockedByFrontCar() const;

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyUpdate() override;

private:
    void _SetCarStatus(_QVCarStatus status);
    // One step of driving; false when the car did not move.
    bool _MoveCarForward(float deltaTime);
    void _SetWheelSpeed(float speed);
    void _UpdateForCarStatus(float deltaTime);
    void _UpdateWaitUntilMakeOrder(float deltaTime);
    void _UpdateWaitUntilOccupyCounter();
    void _UpdateWaitUntilMenuPrepared(float deltaTime);
    void _UpdateWaitBeforePickupMenu(float deltaTime);
    void _UpdateWaitBeforeLeaveCounter(float deltaTime);
    void _UpdateMoveOut(float deltaTime);
    bool _TryToAddWaitingMenuInArchive(const std::vector<QVMenuType>& menus);
    void _UnoccupyCounterImmediately();
    void _UpdateForStoreClosingTime(float deltaTime);
    // The driver shows nothing and idles; a held counter forgets the car.
    void _ForgetCounterOnClosing();
    IQVCustomerCarRegistry* _Registry() const;

    engine::Ref<QVPfNPCCustomerCarDriver> _driver;
    std::vector<engine::Ref<ObstacleRotationByOffset>> _wheels;
    engine::Ref<engine::Transform> _parentForFood;

    engine::Ref<engine::BezierPathComponent> _drivingPath;
    float _distanceToOrderStation = 5.0f;
    float _distanceToCounter = 10.0f;
    float _distanceToEnd = 5.0f;
    float _currentDistanceInPath = 0.0f;
    // Kept through the pool: a reused car sets off at the speed it left the path with.
    float _currentCarSpeed = 0.0f;
    _QVCarStatus _carStatus = _QVCarStatus::Ready;
    float _elapsed = 0.0f;
    float _elapsedForCheckCafeClose = 0.0f;
    engine::Ref<QVPfCounterBase> _currentCounter;
    // The car spawned before this one, with its id when it was linked: the pool may hand the same object
    // out again as a new car behind this one, which must not hold this car back.
    engine::Ref<QVPfNPCCustomerCar> _frontCar;
    std::uint64_t _frontCarID = 0;
};

} // namespace game
