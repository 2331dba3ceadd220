#pragma once

#include "engine/behaviour/BehaviorTree.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVAnimStaff.h"
#include "game/map/npc/QVNPCStatusTypes.h"
#include "game/map/npc/QVPfNPCBase.h"
#include "game/map/npc/staff/QVPfNPCStaffJobSeekingSign.h"
#include "game/map/npc/staff/QVPfStaffRemainedTime.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

class QVTaskMyGameMain;

// The common base of every hireable staff member and of the advert characters: the staff type, the
// hiring status with its visible signs, the work lifecycle, the action speed and a small move machine on
// top of the navigation agent that walks to a point, turns into place and reports arrival to the role.
class QVPfNPCStaffBase : public QVPfNPCBase, public IQVPfNPCStaffBase {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVHiringStatus = game::QVHiringStatus;
    using QVStaffStatus = game::QVStaffStatus;
    enum class _QVMoveStatus : int { None = 0, Move = 1, RotateToward = 2, Wait = 3 };

    static constexpr float _moveRotateDuration = 0.2f;
    static constexpr float _defaultMoveWaitDuration = 0.25f;

    static void describe(engine::FieldList<QVPfNPCStaffBase>& fields);

    // Properties.
    QVStaffType StaffType() const override { return _staffType; }
    QVAnimStaff* AnimStaff() const { return _anim.get(); }
    QVTaskMyGameMain* ParentTask() const { return _parentTask; }
    void SetParentTask(QVTaskMyGameMain* task) override { _parentTask = task; }
    QVHiringStatus HiringStatus() const override { return _hiringStatus; }
    // Runs the change hook and the visuals only on a real change.
    void SetHiringStatus(QVHiringStatus status) override;
    QVStaffStatus StaffStatus() const { return _staffStatus; }
    void SetStaffStatus(QVStaffStatus status) override { _staffStatus = status; }
    float ActionSpeed() const { return _actionSpeed; }
    engine::Transform* SpawnPosition() const { return _spawnPosition.get(); }
    const std::vector<engine::Ref<engine::Transform>>& ReadyPoints() const { return _readyPoints; }

    // Set-up by the creator.
    void SetActionSpeed(float speed) override;
    void SetPosition(const glm::vec3& position) override;
    void SetRotation(const glm::quat& rotation) override { transform().setRotation(rotation); }
    void SetPointInfo(engine::Transform* spawnPoint,
                      const std::vector<engine::Transform*>& readyPoints) override;
    void SetAgentAvoidancePriority(int priority) override;
    void DestroySelf(float delay, float effect) override { QVPfNPCBase::DestroySelf(delay, effect); }

    // Walking. A null target is ignored; the transform form reads the target's pose now.
    void MoveStaffTo(engine::Transform* target, bool lookForwardOnArrival = true,
                     engine::Transform* overrideLookAtTarget = nullptr,
                     float overrideStoppingDistance = -1.0f);
    void MoveStaffTo(const glm::vec3& position, const glm::quat& rotation, bool lookForwardOnArrival = true,
                     engine::Transform* overrideLookAtTarget = nullptr,
                     float overrideStoppingDistance = -1.0f);
    _QVMoveStatus MoveStatus() const { return _moveStatus; }
    bool IsStandingStill() const { return _moveStatus == _QVMoveStatus::None; }

    // Work lifecycle.
    void StartWork() override;
    void StopWork() override;
    virtual bool IsWorkStarted() const { return _isWorkStarted; }
    virtual void PauseWork() {}
    virtual void ResumeWork() {}
    void PauseWork(bool pause) override {
        if (pause)
            PauseWork();
        else
            ResumeWork();
    }
    void YieldToPlayer() override {}
    virtual void TryToUnoccupySelf() {}
    virtual void NotifyPaymentComplement() {}

    // Looks and taps.
    void ShowStaffOutline(bool show);
    void ShowOutline(bool show) override { ShowStaffOutline(show); }
    void ShowJobSeekingSign(bool show);
    void SetStaffInteractable(bool interactable);
    bool IsStaffInteractable() const { return _collider && _collider->enabled(); }
    void InvokeAnim(QVNPCAnimType animType) override;
    bool IsStaffHired() const override {
        return _hiringStatus == QVHiringStatus::HiredPermanantly ||
               _hiringStatus == QVHiringStatus::HiredTemporary;
    }
    engine::Component* GetVirtualCameraForPlayer() const override { return _cmFreeLookForPlayer.get(); }
    void SetStaffTalkingWithPlayer(bool isTalking) { _isTalkingWithPlayer = isTalking; }
    void SetTalkingWithPlayer(bool talking) override { SetStaffTalkingWithPlayer(talking); }
    bool IsStaffTalkingWithPlayer() const { return _isTalkingWithPlayer; }
    void EnableBehaviourTree(bool enable);
    void EnableMovable(bool enable);
    QVPfStaffRemainedTime* RemainedTimeLabel() const { return _uiRemainedTime.get(); }
    QVPfNPCStaffJobSeekingSign* JobSeekingSign() const { return _jobSeekingSign.get(); }
    engine::NavMeshAgent* NavAgent() const { return _navAgent.get(); }
    engine::bt::BehaviorTree* BehaviourTree() const { return _behaviorTree.get(); }

    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _MyUpdate() override { _UpdateMove(); }

    virtual void _OnMoveOnArrival() {}
    virtual void _OnMoveAnimWalk() { InvokeAnim(QVNPCAnimType::Staff_Walk); }
    virtual void _OnMoveAnimIdleNormal() { InvokeAnim(QVNPCAnimType::Staff_IdleNormal); }
    virtual float _GetStaffBaseSpeed() const;
    virtual void _OnHiringStatusChanged();
    virtual void _UpdateVisualHiringStatus();

    void _UpdateMove();
    void _UpdateMoveWalking();
    void _HandDestination(const glm::vec3& target);
    void _ResetMove();
    // Frame time times the action speed, for the timers that stand for work.
    float _ScaledDeltaTime() const;
    float _DeltaTime() const;
    // The nearest non-null ready point by straight line (the first of equally near ones); null when none.
    engine::Transform* _NearestReadyPoint() const;
    // The mend's shared arrival step: true when the save has this staff type hired again (the status is
    // set back to the saved kind of hire).
    bool _RestoreHiringFromSave();

    QVStaffType _staffType{};
    engine::Ref<QVAnimStaff> _anim;
    engine::Ref<QVPfStaffRemainedTime> _uiRemainedTime;
    QVTaskMyGameMain* _parentTask = nullptr;
    engine::Ref<engine::VirtualCamera> _cmFreeLookForPlayer;
    engine::Ref<engine::Outline> _outline;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<QVPfNPCStaffJobSeekingSign> _jobSeekingSign;
    float _staffBaseMoveSpeed = 1.0f;
    glm::vec3 _localPosChatDialogTalk{0.284f, 1.7f, 0.0f};
    QVHiringStatus _hiringStatus = QVHiringStatus::None;
    engine::Ref<engine::bt::BehaviorTree> _behaviorTree;
    bool _changeHiringStatusForHireTerminate = false;
    QVStaffStatus _staffStatus = QVStaffStatus::None;
    float _actionSpeed = 1.0f;
    engine::Ref<engine::Transform> _spawnPosition;
    std::vector<engine::Ref<engine::Transform>> _readyPoints;
    engine::Ref<engine::NavMeshAgent> _navAgent;
    _QVMoveStatus _moveStatus = _QVMoveStatus::None;
    float _moveElapsed = 0.0f;
    float _moveOverrideStoppingDistance = -1.0f;
    bool _moveLookForwardOnArrival = true;
    engine::Ref<engine::Transform> _moveLookForwardOverrideLookAtTarget;
    bool _moveDestinationSet = false;
    bool _hasValidDestination = false;
    glm::vec3 _moveDestinationPosition{0.0f};
    glm::quat _moveDestinationRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _moveCurrentDestination{0.0f};
    glm::vec3 _moveTargetDestination{0.0f};
    float _moveWaitDuration = _defaultMoveWaitDuration;
    glm::quat _moveRotateBegin{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _moveRotateEnd{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _moveExactPosBegin{0.0f};
    glm::vec3 _moveExactPosEnd{0.0f};
    bool _isWorkStarted = false;
    bool _isTalkingWithPlayer = false;
};

} // namespace game
