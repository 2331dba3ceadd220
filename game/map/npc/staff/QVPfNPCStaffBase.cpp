/*
 * Moves staff characters and keeps their visible hiring state in step with their status.
 * MoveStaffTo only records a destination; _UpdateMove, run once a frame, hands it to the
 * navigation agent, detects arrival, plays a turn or a short pause and then calls
 * _OnMoveOnArrival. SetHiringStatus drives the collider, the job-seeking sign and the
 * remaining-time display. StartWork starts the behaviour tree if there is one, and Cleanup returns
 * all of this to a neutral state for reuse.
 */
#include "game/map/npc/staff/QVPfNPCStaffBase.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/npc/staff/StaffSupport.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtx/norm.hpp>

namespace game {

void QVPfNPCStaffBase::describe(engine::FieldList<QVPfNPCStaffBase>& fields) {
    using T = QVPfNPCStaffBase;
    fields.inherit<QVPfNPCBase>()
        .field("_staffType", &T::_staffType)
        .field("_anim", &T::_anim)
        .field("_uiRemainedTime", &T::_uiRemainedTime)
        .field("_cmFreeLookForPlayer", &T::_cmFreeLookForPlayer)
        .field("_outline", &T::_outline)
        .field("_collider", &T::_collider)
        .field("_jobSeekingSign", &T::_jobSeekingSign)
        .field("_staffBaseMoveSpeed", &T::_staffBaseMoveSpeed)
        .field("_localPosChatDialogTalk", &T::_localPosChatDialogTalk);
}

// Each early return leaves the later references unset. Without a staff type, an animator or a
// remaining-time display, the agent is not looked up here, and walking does nothing without it.
void QVPfNPCStaffBase::_MyAwake() {
    if (_staffType == QVStaffType::None) return;
    if (!_anim) _anim = getComponent<QVAnimStaff>();
    if (!_anim || !_uiRemainedTime) return;
    _uiRemainedTime->SetStaffType(_staffType);
    _navAgent = getComponent<engine::NavMeshAgent>();
    if (!_navAgent) return;
    if (!_collider) _collider = getComponent<engine::Collider>();
    if (!_outline) _outline = getComponent<engine::Outline>();
    _behaviorTree = getComponent<engine::bt::BehaviorTree>();
    if (_behaviorTree) _behaviorTree->stopTree();
    ShowStaffOutline(false);
    // Set directly and followed by an explicit refresh, because SetHiringStatus ignores a status
    // equal to the current one.
    _hiringStatus = QVHiringStatus::None;
    _UpdateVisualHiringStatus();
}

void QVPfNPCStaffBase::SetHiringStatus(QVHiringStatus status) {
    if (status == _hiringStatus) return;
    _hiringStatus = status;
    _OnHiringStatusChanged();
    _UpdateVisualHiringStatus();
}

// Runs after the new status is stored but before the visuals are refreshed.
void QVPfNPCStaffBase::_OnHiringStatusChanged() {
    if (_hiringStatus == QVHiringStatus::JobSeeking) InvokeAnim(QVNPCAnimType::Staff_IdleReadyToHire);
}

void QVPfNPCStaffBase::_UpdateVisualHiringStatus() {
    // A hired cashier or chef stays tappable: the player opens its workstation chooser through it.
    const bool cashierOrChef =
        DescriptorElement::Staff_IsTypeCashier(_staffType) || DescriptorElement::Staff_IsTypeChef(_staffType);
    SetStaffInteractable(cashierOrChef || _hiringStatus == QVHiringStatus::JobSeeking);
    ShowJobSeekingSign(_hiringStatus == QVHiringStatus::JobSeeking);
    if (!_uiRemainedTime) return;
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (_hiringStatus == QVHiringStatus::HiredTemporary && city) {
        const ArchiveCityDataStaff& staff = city->Staff();
        const int day = staff.GetHiredStartDay(_staffType);
        const float duration = staff.GetTemporarilyStaffHiredDuration(_staffType);
        // A negative day or duration counts as no usable record, and the display is hidden below.
        if (day >= 0 && duration >= 0.0f) {
            _uiRemainedTime->SetStaffWorkingTimeInfo(day, staff.GetHiredStartSeconds(_staffType), duration);
            _uiRemainedTime->ShowObject(true, false);
            return;
        }
    }
    _uiRemainedTime->ShowObject(false, false);
}

float QVPfNPCStaffBase::_GetStaffBaseSpeed() const {
    QVStaticData* tables = QVStaticData::Instance();
    if (!tables || !tables->StaffInfo) return 1.0f;
    return tables->StaffInfo->GetStaffBaseMoveSpeed(_staffType);
}

// Zero and negative speeds become 0.01, so a walk slows to a crawl instead of never arriving. The
// agent gets the product: an action speed of 1.5 and a base speed of 2 give 3. The chef's work
// animation takes the action speed alone.
void QVPfNPCStaffBase::SetActionSpeed(float speed) {
    _actionSpeed = speed <= 0.0f ? 0.01f : speed;
    _staffBaseMoveSpeed = _GetStaffBaseSpeed();
    if (_navAgent) _navAgent->speed = _actionSpeed * _staffBaseMoveSpeed;
    if (_anim) _anim->AnimSetSpeed(QVNPCAnimType::Staff_Chef_Work, _actionSpeed);
}

// Prefers a point on the navigation mesh near the position and warps the agent there. If no point
// is found or the warp fails, the transform is placed at the exact position instead.
void QVPfNPCStaffBase::SetPosition(const glm::vec3& position) {
    if (!_navAgent) {
        transform().setPosition(position);
        return;
    }
    const auto onMesh = engine::Navigation::of(engine()).samplePosition(position, 0.25f);
    if (!onMesh || !_navAgent->Warp(*onMesh)) transform().setPosition(position);
}

void QVPfNPCStaffBase::SetPointInfo(engine::Transform* spawnPoint,
                                    const std::vector<engine::Transform*>& readyPoints) {
    _spawnPosition = spawnPoint;
    _readyPoints.clear();
    for (engine::Transform* point : readyPoints)
        _readyPoints.emplace_back(point);
}

void QVPfNPCStaffBase::SetAgentAvoidancePriority(int priority) {
    if (_navAgent) _navAgent->avoidancePriority = priority;
}

void QVPfNPCStaffBase::MoveStaffTo(engine::Transform* target, bool lookForwardOnArrival,
                                   engine::Transform* overrideLookAtTarget, float overrideStoppingDistance) {
    // A null target leaves any move in progress untouched. Otherwise the target's position and
    // rotation are read once, so the character does not follow a target that moves later.
    if (!target) return;
    MoveStaffTo(target->position(), target->rotation(), lookForwardOnArrival, overrideLookAtTarget,
                overrideStoppingDistance);
}

// A positive overrideStoppingDistance replaces the agent's own. Exactly 0 keeps the agent's
// distance but lets the final turn slide the character onto the exact spot; a negative value keeps
// it without the slide.
void QVPfNPCStaffBase::MoveStaffTo(const glm::vec3& position, const glm::quat& rotation,
                                   bool lookForwardOnArrival, engine::Transform* overrideLookAtTarget,
                                   float overrideStoppingDistance) {
    _moveDestinationPosition = position;
    _moveDestinationRotation = rotation;
    _moveLookForwardOnArrival = lookForwardOnArrival;
    _moveLookForwardOverrideLookAtTarget = overrideLookAtTarget;
    _moveOverrideStoppingDistance = overrideStoppingDistance;
    _hasValidDestination = true;
    // During a walk only the destination is replaced, and _UpdateMoveWalking notices the
    // difference. A turn or pause is abandoned here, so its _OnMoveOnArrival call never comes.
    if (_moveStatus == _QVMoveStatus::Move) return;
    _moveStatus = _QVMoveStatus::Move;
    _moveDestinationSet = false;
}

float QVPfNPCStaffBase::_DeltaTime() const {
    return engine().time().deltaTime;
}

float QVPfNPCStaffBase::_ScaledDeltaTime() const {
    return _DeltaTime() * _actionSpeed;
}

void QVPfNPCStaffBase::_HandDestination(const glm::vec3& target) {
    // The agent is switched off at the end of an earlier walk, so it has to be enabled before it
    // gets a destination.
    if (!_navAgent->enabled()) _navAgent->setEnabled(true);
    _moveTargetDestination = target;
    _moveDestinationSet = _navAgent->SetDestination(target);
    // Recorded only on success. After a refusal _moveDestinationSet stays false, and the next
    // frame asks again.
    if (_moveDestinationSet) _moveCurrentDestination = target;
    _OnMoveAnimWalk();
}

void QVPfNPCStaffBase::_UpdateMove() {
    switch (_moveStatus) {
    case _QVMoveStatus::Move:
        _UpdateMoveWalking();
        break;
    case _QVMoveStatus::RotateToward: {
        _moveElapsed += _DeltaTime();
        // Clamping keeps a long last frame from turning past the end: 1.3 durations elapsed still
        // give t = 1.
        const float t = std::clamp(_moveElapsed / _moveRotateDuration, 0.0f, 1.0f);
        transform().setRotation(glm::slerp(_moveRotateBegin, _moveRotateEnd, t));
        if (_moveOverrideStoppingDistance == 0.0f)
            transform().setPosition(glm::mix(_moveExactPosBegin, _moveExactPosEnd, t));
        if (_moveElapsed >= _moveRotateDuration) {
            // The status is cleared before the hook runs, so a hook that calls MoveStaffTo starts
            // a new walk which nothing here overwrites.
            _moveStatus = _QVMoveStatus::None;
            _OnMoveOnArrival();
        } else if (_navAgent) {
            // The agent is off while the transform is written directly, so the two do not compete
            // for it.
            _navAgent->setEnabled(false);
        }
        break;
    }
    case _QVMoveStatus::Wait:
        // The timer is shared with the turn and not restarted here: a pause after an earlier turn or
        // pause may end at once.
        _moveElapsed += _DeltaTime();
        if (_moveElapsed >= _moveWaitDuration) {
            _moveStatus = _QVMoveStatus::None;
            _OnMoveOnArrival();
        }
        break;
    case _QVMoveStatus::None:
        break;
    }
}

void QVPfNPCStaffBase::_UpdateMoveWalking() {
    if (!_hasValidDestination || !_navAgent) return;
    const glm::vec3 groundTarget(_moveDestinationPosition.x, 0.1f, _moveDestinationPosition.z);
    if (!_moveDestinationSet) _HandDestination(groundTarget);
    // Compares squared lengths, so 1e-10 stands for a distance of 0.00001. A destination replaced
    // in mid-walk shows up here.
    if (glm::distance2(_moveCurrentDestination, groundTarget) >= 1e-10f) {
        _HandDestination(
            glm::vec3(_moveDestinationPosition.x, transform().position().y, _moveDestinationPosition.z));
    }
    // The remaining distance says nothing about arrival until the path has been computed.
    if (!_navAgent->enabled() || _navAgent->pathPending()) return;
    // An override of 0.3 ends the walk 0.3 from the destination; 0 and negative values fall back
    // to the agent's setting.
    const float stopping =
        _moveOverrideStoppingDistance > 0.0f ? _moveOverrideStoppingDistance : _navAgent->stoppingDistance;
    if (_navAgent->remainingDistanceAbove(stopping)) return;

    _navAgent->ResetPath();
    const glm::vec3 own = transform().position();
    if (_moveLookForwardOnArrival) {
        _moveElapsed = 0.0f;
        _moveRotateBegin = transform().rotation();
        if (engine::Transform* lookAt = _moveLookForwardOverrideLookAtTarget.get()) {
            glm::vec3 direction = lookAt->position() - own;
            // Height is dropped so that the character turns about the vertical axis and does not
            // tilt.
            direction.y = 0.0f;
            // A target straight above, below or at the character leaves no direction; normalizing
            // a zero vector would give an invalid rotation, so the present one is kept.
            _moveRotateEnd = glm::length2(direction) > 0.0f ? engine::lookRotation(glm::normalize(direction))
                                                            : _moveRotateBegin;
        } else {
            _moveRotateEnd = _moveDestinationRotation;
        }
        _moveExactPosBegin = own;
        // The slide keeps the character's own height and changes only x and z.
        _moveExactPosEnd = glm::vec3(_moveDestinationPosition.x, own.y, _moveDestinationPosition.z);
        _moveStatus = _QVMoveStatus::RotateToward;
    } else {
        _moveStatus = _QVMoveStatus::Wait;
        _navAgent->setEnabled(false);
    }
    // Marks the destination as used up; MoveStaffTo must supply a new one before another walk.
    _hasValidDestination = false;
    _OnMoveAnimIdleNormal();
}

// A second call is ignored, so a running tree is not restarted.
void QVPfNPCStaffBase::StartWork() {
    if (_isWorkStarted) return;
    if (_behaviorTree) {
        _behaviorTree->restartTree();
        _behaviorTree->setEnabled(true);
        _behaviorTree->startTree();
    }
    _isWorkStarted = true;
}

// Gives up whatever the character occupies, but only if work had begun. The behaviour tree is not
// stopped here; Cleanup does that.
void QVPfNPCStaffBase::StopWork() {
    if (!_isWorkStarted) return;
    TryToUnoccupySelf();
    _isWorkStarted = false;
}

void QVPfNPCStaffBase::ShowStaffOutline(bool show) {
    if (_outline) _outline->setEnabled(show);
}

void QVPfNPCStaffBase::ShowJobSeekingSign(bool show) {
    if (_jobSeekingSign) _jobSeekingSign->ShowObject(show, false);
}

void QVPfNPCStaffBase::SetStaffInteractable(bool interactable) {
    if (_collider) _collider->setEnabled(interactable);
}

void QVPfNPCStaffBase::InvokeAnim(QVNPCAnimType animType) {
    if (_anim) _anim->InvokeAnim(animType);
}

void QVPfNPCStaffBase::EnableBehaviourTree(bool enable) {
    if (_behaviorTree) _behaviorTree->setEnabled(enable);
}

void QVPfNPCStaffBase::EnableMovable(bool enable) {
    if (_navAgent) _navAgent->setEnabled(enable);
}

// Squared distances suffice for comparing: points 2 and 3 away compare as 4 and 9. Null entries
// are skipped, a tie keeps the earlier point, and the result is null if no point is left.
engine::Transform* QVPfNPCStaffBase::_NearestReadyPoint() const {
    engine::Transform* nearest = nullptr;
    float best = 0.0f;
    const glm::vec3 own = transform().position();
    for (const auto& point : _readyPoints) {
        engine::Transform* candidate = point.get();
        if (!candidate) continue;
        const float d = glm::distance2(own, candidate->position());
        if (!nearest || d < best) {
            nearest = candidate;
            best = d;
        }
    }
    return nearest;
}

// A permanent hire is tested first and wins over a temporary one. False means there is no city
// data or no hire, and the status is left unchanged.
bool QVPfNPCStaffBase::_RestoreHiringFromSave() {
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!city) return false;
    const ArchiveCityDataStaff& staff = city->Staff();
    if (staff.IsStaffHiredPermanantly(_staffType)) {
        SetHiringStatus(QVHiringStatus::HiredPermanantly);
        return true;
    }
    if (staff.IsStaffHiredTemporarily(_staffType)) {
        SetHiringStatus(QVHiringStatus::HiredTemporary);
        return true;
    }
    return false;
}

void QVPfNPCStaffBase::_ResetMove() {
    _moveStatus = _QVMoveStatus::None;
    _moveElapsed = 0.0f;
    _hasValidDestination = false;
    _moveDestinationSet = false;
    // Negative rather than 0, because 0 would switch on the slide to the exact spot.
    _moveOverrideStoppingDistance = -1.0f;
    _moveLookForwardOnArrival = true;
    _moveLookForwardOverrideLookAtTarget = nullptr;
    _moveDestinationPosition = _moveCurrentDestination = _moveTargetDestination = glm::vec3(0.0f);
    _moveExactPosBegin = _moveExactPosEnd = glm::vec3(0.0f);
    _moveDestinationRotation = _moveRotateBegin = _moveRotateEnd = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _moveWaitDuration = _defaultMoveWaitDuration;
}

// Resets the character without going through StopWork; clearing _isWorkStarted lets the next
// StartWork take effect.
void QVPfNPCStaffBase::Cleanup() {
    QVPfNPCBase::Cleanup();
    _ResetMove();
    if (_behaviorTree) _behaviorTree->stopTree();
    if (_uiRemainedTime) {
        _uiRemainedTime->Cleanup();
        _uiRemainedTime->ShowObject(false, false);
    }
    _parentTask = nullptr;
    // The path is dropped only while the agent stands on the mesh, and before the agent is
    // disabled below.
    if (_navAgent && _navAgent->isOnNavMesh()) _navAgent->ResetPath();
    // Going through the setter also refreshes the visuals: the sign and the display disappear, and
    // the collider goes off except for cashiers and chefs.
    if (_hiringStatus != QVHiringStatus::None) SetHiringStatus(QVHiringStatus::None);
    if (_navAgent) _navAgent->setEnabled(false);
    if (_cmFreeLookForPlayer) _cmFreeLookForPlayer->setPriority(1);
    _changeHiringStatusForHireTerminate = false;
    _isWorkStarted = false;
    _isTalkingWithPlayer = false;
}

} // namespace game
