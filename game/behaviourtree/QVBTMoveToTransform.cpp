/*
 * Brings the owner to a destination point in two phases, picked by _moveStatus. onStart copies the
 * point and asks the agent for a path, and ticks then wait until the agent is close enough. If
 * turning or exact placement is on, PrepareFinalMove captures the start and end poses, and
 * FinalMove interpolates the transform between them by elapsed time. _destinationSet tells whether
 * the point was accepted; while it is false, ticks only repeat the request.
 */
#include "game/behaviourtree/QVBTMoveToTransform.h"

#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/behaviourtree/QVBTMoveSupport.h"
#include "game/framework/random/RandomGenerator.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include <glm/glm.hpp>

namespace game {

using engine::bt::TaskStatus;

namespace {
constexpr float kSameDestinationSq = 1e-10f;
}

void QVBTMoveToTransform::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetDestination", TargetDestination);
    params.add("_setTargetHeightWithAgent", _setTargetHeightWithAgent);
    params.add("LookForwardOnArrival", LookForwardOnArrival);
    params.add("LookForwardRandomAngle", LookForwardRandomAngle);
    params.add("LookForwardRandomAngleRange", LookForwardRandomAngleRange);
    params.add("OverrideStopDistance", OverrideStopDistance);
    params.add("StopDistance", StopDistance);
    params.add("PlaceInExactPosition", PlaceInExactPosition);
    params.add("PlayerInExactPositionIgnoreY", PlayerInExactPositionIgnoreY);
    params.add("PlayAnim", PlayAnim);
    params.add("AnimTypeOnStop", AnimTypeOnStop);
    params.add("AnimTypeOnWalk", AnimTypeOnWalk);
    params.add("DisableNavMeshAgentOnArribal", DisableNavMeshAgentOnArribal);
}

void QVBTMoveToTransform::Request(const std::shared_ptr<QVSharedNPCAnimType>& anim) {
    btsupport::RequestAnim(_npc.get(), PlayAnim, anim);
}

void QVBTMoveToTransform::onWake() {
    if (!_navMeshAgent) _navMeshAgent = getComponent<engine::NavMeshAgent>();
    if (!_navMeshAgent) return;
    _moveStatus = MoveStatus::Moving;
    if (btsupport::IsOn(PlayAnim)) {
        // PlayAnim has to be on by now for later requests to reach the NPC, since it is looked up
        // only here.
        _npc = getComponent<QVPfNPCBase>();
        Request(AnimTypeOnStop);
    }
}

bool QVBTMoveToTransform::HasDestination() const {
    return TargetDestination && TargetDestination->hasValue();
}

// This one distance serves two decisions: whether a path is needed at all, and whether the walk is
// over.
float QVBTMoveToTransform::StoppingDistance() const {
    if (btsupport::IsOn(OverrideStopDistance) && StopDistance) return StopDistance->value();
    return _navMeshAgent ? _navMeshAgent->stoppingDistance : 0.0f;
}

// With ownHeight the point is moved to the owner's level: a destination at y 2 and an owner at y 0
// give y 0. Callers must have checked HasDestination first.
void QVBTMoveToTransform::ReadDestination(bool ownHeight) {
    glm::vec3 point = TargetDestination->value()->position();
    if (ownHeight) point.y = ownerTransform()->position().y;
    _targetDestination = point;
    _currentDesination = point;
}

// Callers start the walk animation only when this returns true. A refusal leaves _destinationSet
// false, which sends the next tick back to the retry branch in MovingStep.
bool QVBTMoveToTransform::TrySetDestination() {
    // Standing within the stopping distance already counts as accepted; the agent is not asked.
    if (glm::distance(ownerTransform()->position(), _currentDesination) <= StoppingDistance()) {
        _destinationSet = true;
        return true;
    }
    _destinationSet = _navMeshAgent->SetDestination(_currentDesination);
    return _destinationSet;
}

void QVBTMoveToTransform::onStart() {
    _destinationSet = false;
    // PrepareFinalMove may have stretched the duration in an earlier run, so the default is
    // restored.
    _finalMoveDuration = 0.2f;
    _moveStatus = MoveStatus::Moving;
    if (!_navMeshAgent || !HasDestination()) return;
    ReadDestination(_setTargetHeightWithAgent);
    // The agent may still be off from an earlier Arrive, and it has to be on before it is asked
    // for a path.
    if (!_navMeshAgent->enabled()) _navMeshAgent->setEnabled(true);
    if (TrySetDestination()) Request(AnimTypeOnWalk);
}

TaskStatus QVBTMoveToTransform::onTick() {
    if (!_navMeshAgent || !HasDestination() || !ownerTransform()) return TaskStatus::Running;
    if (_moveStatus == MoveStatus::FinalMove) return FinalMove();
    return MovingStep();
}

TaskStatus QVBTMoveToTransform::MovingStep() {
    engine::NavMeshAgent& agent = *_navMeshAgent;
    if (!_destinationSet) {
        // The retry takes the point's present position at its real height, whereas the first
        // attempt may have used the owner's height.
        ReadDestination(false);
        if (TrySetDestination()) Request(AnimTypeOnWalk);
        return TaskStatus::Running;
    }
    const glm::vec3 change = _targetDestination - _currentDesination;
    if (glm::dot(change, change) >= kSameDestinationSq) {
        _currentDesination = _targetDestination;
        if (TrySetDestination()) Request(AnimTypeOnWalk);
    }
    // A disabled agent or a path still being computed does not count as arrival, so the task goes
    // on Running.
    const bool closeEnough =
        agent.enabled() && !agent.pathPending() && agent.remainingDistanceAtMost(StoppingDistance());
    if (!closeEnough) return TaskStatus::Running;
    // The path is dropped before the final move starts writing the transform, so the agent is not
    // left following it.
    agent.ResetPath();
    if (!btsupport::IsOn(LookForwardOnArrival) && !btsupport::IsOn(PlaceInExactPosition)) return Arrive();
    PrepareFinalMove();
    return TaskStatus::Running;
}

// Captures all that FinalMove interpolates between, so a destination that moves during the final
// move does not shift its end pose.
void QVBTMoveToTransform::PrepareFinalMove() {
    engine::Transform& self = *ownerTransform();
    engine::Transform& destination = *TargetDestination->value();
    _moveStatus = MoveStatus::FinalMove;
    _finalMoveStartTime = time();
    _finalMoveStartRotation = self.rotation();
    _finalMoveEndRotation = destination.rotation();
    if (LookForwardRandomAngle) {
        const float x = LookForwardRandomAngleRange.x;
        const float y = LookForwardRandomAngleRange.y;
        // A range of -30 to 30 and a random value of 0.75 give -30 + 60 * 0.75 = 15 degrees.
        const float angle = x + (y - x) * RandomGenerator::Instance().value();
        // Multiplying on the right applies the yaw about the destination's own Y axis, not the
        // world's.
        _finalMoveEndRotation =
            _finalMoveEndRotation * engine::eulerDegreesToQuat(glm::vec3(0.0f, angle, 0.0f));
    }
    _finalMoveStartPos = self.position();
    _finalMoveEndPos = destination.position();
    // Keeps the owner's height, so the slide is purely horizontal and its length below ignores the
    // height difference.
    if (PlayerInExactPositionIgnoreY) _finalMoveEndPos.y = _finalMoveStartPos.y;
    const float speed = _navMeshAgent->speed;
    // The slide runs at the agent's speed: 1.5 units at speed 3 take 0.5 s, and a turn is spread
    // over the same time. Without placement, or at speed 0, the default duration stays.
    if (btsupport::IsOn(PlaceInExactPosition) && speed > 0.0f)
        _finalMoveDuration = glm::distance(_finalMoveStartPos, _finalMoveEndPos) / speed;
}

TaskStatus QVBTMoveToTransform::FinalMove() {
    engine::Transform& self = *ownerTransform();
    const float elapsed = static_cast<float>(time() - _finalMoveStartTime);
    // The duration is 0 when the owner already stands on the spot. The factor 0 avoids the
    // division, and the code below the Running check then sets the end pose in the same tick.
    const float t = _finalMoveDuration > 0.0f ? glm::clamp(elapsed / _finalMoveDuration, 0.0f, 1.0f) : 0.0f;
    const bool turn = btsupport::IsOn(LookForwardOnArrival);
    const bool place = btsupport::IsOn(PlaceInExactPosition);
    if (turn) self.setRotation(glm::slerp(_finalMoveStartRotation, _finalMoveEndRotation, t));
    if (place) self.setPosition(glm::mix(_finalMoveStartPos, _finalMoveEndPos, t));
    if (elapsed < _finalMoveDuration) return TaskStatus::Running;
    if (turn) self.setRotation(_finalMoveEndRotation);
    if (place) self.setPosition(_finalMoveEndPos);
    _moveStatus = MoveStatus::Moving;
    return Arrive();
}

TaskStatus QVBTMoveToTransform::Arrive() {
    Request(AnimTypeOnStop);
    if (btsupport::IsOn(DisableNavMeshAgentOnArribal)) _navMeshAgent->setEnabled(false);
    return TaskStatus::Success;
}

void QVBTMoveToTransform::onReset() {
    _moveStatus = MoveStatus::Moving;
    _currentDesination = glm::vec3(0.0f);
    _finalMoveDuration = 0.2f;
}

} // namespace game
