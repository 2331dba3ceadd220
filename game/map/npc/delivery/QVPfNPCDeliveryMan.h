#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVAnimDeliveryMan.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class NavMeshAgent;
class Transform;
} // namespace engine

namespace game {

class QVPfMenuServeCustomerTrayOrBag;
class QVPfMenuServeTable;

// The courier who walks from the city's courier spawn point to the delivery pick-up table, takes a place in
// its wait line, picks up the bag of the next handled delivery order and walks home, where the delivery
// sub-manager removes him. No tree: a move machine and an errand machine run every frame on one timer.
class QVPfNPCDeliveryMan : public QVObjectPoolItemBase, public IQVPfNPCDeliveryMan {
public:
    enum class _QVDeliveryManStatus : std::int32_t {
        None = 0,
        GoBackToHome = 1,
        MoveToMenuServeTable = 11,
        Wait_UntilMenuServeTableAvailable = 12,
        PickUpBag = 13,
        Wait_UntilPickUpBag = 14,
    };
    enum class _QVMoveStatus : std::int32_t { None = 0, Move = 1, RotateToward = 2, Wait = 3 };

    static constexpr float _durationCheckMenuServeTableIsAvailable = 1.0f;
    static constexpr float _durationPickupBag = 2.0f;
    static constexpr float _durationRotateToward = 0.2f;
    static constexpr float _durationBagToHandDelay = 1.0f;
    static constexpr float _durationBagToHand = 0.5f;
    static constexpr float _destinationSampleRadius = 0.25f;

    static void describe(engine::FieldList<QVPfNPCDeliveryMan>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_animDeiveryMan", &QVPfNPCDeliveryMan::_animDeiveryMan)
            .field("_rightHand", &QVPfNPCDeliveryMan::_rightHand);
    }

    void awake() override;
    void update() override;

    // QVObjectPoolItemBase
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // The arguments are ignored: back to the pool at once.
    void DestroySelf(float delay, float durationEffect) override;

    // IQVPfNPCDeliveryMan
    void SetPosition(const glm::vec3& position) override;
    void SetLookAt(const glm::vec3& point) override;
    void SetAgentAvoidancePriority(int priority) override;
    void StartWork(engine::Transform* spawnPoint, engine::Transform* homePoint) override {
        TryToStartWork(spawnPoint, homePoint);
    }

    // False without a game manager, a delivery pick-up table or a waiting spot at it.
    bool TryToStartWork(engine::Transform* spawnPoint, engine::Transform* homePoint);
    void StopWork() {}
    // The bag into the right hand, tweened to the hand's origin over `duration`.
    void PushDeliveryBack(float duration);
    void Cleanup();

    QVAnimDeliveryMan* AnimDeiveryMan() const;
    _QVDeliveryManStatus DeliveryManStatus() const { return _deliveryManStatus; }
    _QVMoveStatus MoveStatus() const { return _moveStatus; }
    QVPfMenuServeCustomerTrayOrBag* DeliveryBag() const;
    QVPfMenuServeTable* TargetMenuServeTable() const;
    engine::Transform* HomePoint() const { return _homePoint.get(); }
    engine::Transform* MoveDestination() const { return _moveDestination.get(); }
    float MoveOverrideStoppingDistance() const { return _moveOverrideStoppingDistance; }
    float Elapsed() const { return _elapsed; }

private:
    void _UpdateMove(float dt);
    void _UpdateMoveWalking();
    void _OnArrived();
    void _UpdateErrand(float dt);
    void _UpdateWaitUntilTableAvailable(float dt);
    void _PickUpBag();
    void _UpdateWaitUntilPickUpBag(float dt);
    void _MoveStaffTo(engine::Transform* target, bool lookForwardOnArrival, float overrideStoppingDistance);
    bool _AskAgentForDestination();
    glm::vec3 _TargetDestinationOf(engine::Transform* target) const;
    float _StoppingDistance() const;
    void _SetAgentEnabled(bool enabled);
    void _GoBackToHome();
    void _ReleaseTable();
    std::uint64_t _GetNextOrderIDToDeliver(QVInteractableType::QVType tableType) const;
    IQVDeliveryManRegistry* _Registry() const;

    engine::Ref<QVAnimDeliveryMan> _animDeiveryMan;
    engine::Ref<engine::Transform> _rightHand;

    engine::Ref<engine::NavMeshAgent> _navAgent;
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::Transform> _homePoint;
    engine::Ref<QVPfMenuServeTable> _targetMenuServeTable;
    engine::Ref<QVPfMenuServeCustomerTrayOrBag> _deliveryBag;
    _QVDeliveryManStatus _deliveryManStatus = _QVDeliveryManStatus::None;
    _QVMoveStatus _moveStatus = _QVMoveStatus::None;
    engine::Ref<engine::Transform> _moveDestination;
    bool _moveLookForwardOnArrival = true;
    bool _moveDestinationSet = false;
    glm::vec3 _targetDestination{0.0f};
    glm::vec3 _currentDestination{0.0f};
    // A fresh courier stops this short of its destinations; after its first clean-up (-1) the agent's
    // own stopping distance holds.
    float _moveOverrideStoppingDistance = 0.3f;
    float _moveWaitDuration = 0.25f;
    glm::quat _rotateBegin{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _rotateEnd{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _exactPosBegin{0.0f};
    glm::vec3 _exactPosEnd{0.0f};
    // Shared by the turn and the wait of the move machine and by the errand's checks and pick-up.
    float _elapsed = 0.0f;
};

} // namespace game
