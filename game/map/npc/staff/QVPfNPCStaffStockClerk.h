#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"

#include <glm/vec3.hpp>

namespace game {

class QVPfBoxStorageContainer;
class QVPfContainerBox;
class QVPfMachineBase;
class QVPfTrashCanBase;

// A stock clerk: fetches the stock box the stock registry hands it, fills the prep trays of a machine that
// takes its items one by one, shelves a box no machine can take, throws an empty box into the nearest
// outdoor can and puts a box that has nowhere to go back where it found it.
class QVPfNPCStaffStockClerk : public QVPfNPCStaffBase {
public:
    using QVType = QVInteractableType::QVType;
    enum class _QVWaitStatus : int { None = 0, Wait = 1 };
    enum class _QVStockClerkStatus : int {
        None = 0,
        Common_GoBackToHome = 1,
        Ready = 101,
        FindBoxToPickupInstantly = 201,
        MovingToPickUpBox = 301,
        DecideWhatToDoAtPickUpBox = 302,
        MovingToPlaceOnMachine = 401,
        MovingToPlaceOnBoxShelf = 501,
        MovingToTrashCan = 601,
        MovingToDropBox = 701,
    };

    static constexpr float StockPlaceBasePeriod = 1.0f;
    static constexpr float _durationToPickupBox = 0.75f;
    static constexpr float _durationToDropBox = 0.75f;
    static constexpr float _durationAtBoxShelf = 0.75f;
    static constexpr float _durationWaitPickupBox = 0.75f;
    static constexpr float _durationPlaceItemOnMachine = 1.0f;
    // How long the box takes to move into the carry pose.
    static constexpr float _durationBoxIntoHands = 0.5f;
    static constexpr float _durationTrashEffect = 0.5f;
    // Longer than this at a ready point and the clerk asks for a box again.
    static constexpr float _durationAtReady = 1.0f;

    static void describe(engine::FieldList<QVPfNPCStaffStockClerk>& fields) {
        using T = QVPfNPCStaffStockClerk;
        fields.inherit<QVPfNPCStaffBase>()
            .field("_parentBox", &T::_parentBox)
            .field("_stoppingDistance", &T::_stoppingDistance);
    }

    void StartWork() override;
    void TryToUnoccupySelf() override {}

    // The box the stock registry gives this clerk (nearest box and fewest clerks preferred); null
    // without the game manager.
    QVPfContainerBox* ContainerBox_FindBoxToCarry();
    bool ContainerBox_Pickup(QVPfContainerBox* box);
    bool ContainerBox_TryToDrop();
    bool ContainerBox_Trash(QVPfTrashCanBase* trashCan);

    _QVStockClerkStatus StockClerkStatus() const { return _stockClerkStatus; }
    bool IsWaiting() const { return _waitStatus == _QVWaitStatus::Wait; }
    QVPfContainerBox* TargetBox() const { return _currentTargetBox.get(); }
    QVPfContainerBox* HoldingBox() const { return _currentHoldingBox.get(); }
    QVPfMachineBase* MachineToPlace() const { return _currentMachineToPlace.get(); }
    QVPfBoxStorageContainer* BoxShelf() const { return _currentBoxShelf.get(); }
    const glm::vec3& OriginalBoxPickupPosition() const { return _originalBoxPickupPosition; }
    engine::Transform* ParentBox() const { return _parentBox.get(); }

    void Cleanup() override;

protected:
    void _MyUpdate() override;
    void _OnMoveOnArrival() override;

    void _SetStatus(_QVStockClerkStatus status);
    void _Pause(float duration);
    // Lowers a pending pause; true while it still holds the clerk this frame.
    bool _UpdatePause();
    // Advances the state timer by scaled time; true once it reaches `period`.
    bool _TimerReached(float period);
    void _UpdateClosingTime();
    void _UpdateStockClerk();
    void _WalkToNearestReadyPoint();
    void _AfterTermination();

    void _UpdateReady();
    void _UpdateFindBox();
    void _UpdateMovingToPickUpBox();
    void _DecideWhereHeldBoxGoes();
    void _UpdateAtMachine();
    void _UpdateAtBoxShelf();
    void _UpdateAtTrashCan();
    void _UpdateAtDropPoint();

    bool _GiveOneItemToMachine(QVPfMachineBase* machine);
    bool _PlaceOnBoxShelf(QVPfBoxStorageContainer* shelf);
    // Gives back a box the clerk was sent for but does not hold: its reservation and the clerk's
    // registration under its item type, so the next clerk may fetch it.
    void _ReleaseTargetBox();
    void _WithdrawRegistration(QVType itemType);

    engine::Ref<engine::Transform> _parentBox;
    float _stoppingDistance = 1.0f;
    _QVWaitStatus _waitStatus = _QVWaitStatus::None;
    float _remainedTimeForWating = 0.0f;
    _QVStockClerkStatus _stockClerkStatus = _QVStockClerkStatus::None;
    float _elapsed = 0.0f;
    bool _backToReadyWhenNoBoxToPickUp = false;
    glm::vec3 _originalBoxPickupPosition{0.0f};
    engine::Ref<QVPfContainerBox> _currentTargetBox;
    // The item type the target was handed out under, kept in case the box is gone before the pickup.
    QVType _currentTargetBoxType = QVType::None;
    engine::Ref<QVPfContainerBox> _currentHoldingBox;
    engine::Ref<QVPfTrashCanBase> _currentTargetTrashCan;
    engine::Ref<QVPfMachineBase> _currentMachineToPlace;
    engine::Ref<QVPfBoxStorageContainer> _currentBoxShelf;
};

} // namespace game
