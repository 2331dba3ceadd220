/*
 * Sends the navigation agent to a position and, once there, can turn the owner to a given
 * rotation. onWake finds the agent that the later callbacks rely on, onStart enables it and gives
 * it the first destination, and each tick runs the walking or the turning step as _moveStatus
 * says. Both ways to Success pass through Arrive.
 */
#include "game/behaviourtree/QVBTMoveToPosition.h"

#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/behaviourtree/QVBTMoveSupport.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

using engine::bt::TaskStatus;

namespace {
// A squared length, equal to a shift of 1e-5 units; smaller changes of the target do not cause a
// new request to the agent.
constexpr float kSameDestinationSq = 1e-10f;
constexpr float kArrivedDegrees = 1.0f;
} // namespace

void QVBTMoveToPosition::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetPoition", TargetPoition);
    params.add("TargetRotation", TargetRotation);
    params.add("LookForwardOnArrival", LookForwardOnArrival);
    params.add("DampenLookForward", DampenLookForward);
    params.add("PlayAnim", PlayAnim);
    params.add("AnimTypeOnStop", AnimTypeOnStop);
    params.add("AnimTypeOnWalk", AnimTypeOnWalk);
    params.add("DisableNavMeshAgentOnArribal", DisableNavMeshAgentOnArribal);
}

void QVBTMoveToPosition::onWake() {
    if (!_navMeshAgent) _navMeshAgent = getComponent<engine::NavMeshAgent>();
    if (!_navMeshAgent) return;
    _moveStatus = MoveStatus::Moving;
    if (btsupport::IsOn(PlayAnim)) {
        _npc = getComponent<QVPfNPCBase>();
        btsupport::RequestAnim(_npc.get(), PlayAnim, AnimTypeOnStop);
    }
}

glm::vec3 QVBTMoveToPosition::Target() const {
    return TargetPoition ? TargetPoition->value() : glm::vec3(0.0f);
}

void QVBTMoveToPosition::onStart() {
    _moveStatus = MoveStatus::Moving;
    if (!_navMeshAgent) return;
    _currentDesination = Target();
    // Arrive may have switched the agent off at the end of an earlier run.
    if (!_navMeshAgent->enabled()) _navMeshAgent->setEnabled(true);
    _navMeshAgent->SetDestination(_currentDesination);
    btsupport::RequestAnim(_npc.get(), PlayAnim, AnimTypeOnWalk);
}

TaskStatus QVBTMoveToPosition::onTick() {
    if (!_navMeshAgent || !ownerTransform()) return TaskStatus::Failure;
    if (_moveStatus == MoveStatus::LookForward) return Turn();
    return MovingStep();
}

TaskStatus QVBTMoveToPosition::MovingStep() {
    engine::NavMeshAgent& agent = *_navMeshAgent;
    const glm::vec3 target = Target();
    const glm::vec3 change = target - _currentDesination;
    if (glm::dot(change, change) >= kSameDestinationSq) {
        _currentDesination = target;
        agent.SetDestination(_currentDesination);
    }
    // A path still being computed counts as not yet arrived, whatever distance the agent reports.
    if (agent.pathPending() || agent.remainingDistanceAbove(agent.stoppingDistance)) return TaskStatus::Running;
    if (!btsupport::IsOn(LookForwardOnArrival)) return Arrive();
    _moveStatus = MoveStatus::LookForward;
    return TaskStatus::Running;
}

TaskStatus QVBTMoveToPosition::Turn() {
    engine::Transform& self = *ownerTransform();
    const glm::vec3 euler = TargetRotation ? TargetRotation->value() : glm::vec3(0.0f);
    const glm::quat goal = engine::eulerDegreesToQuat(euler);
    const float damping = DampenLookForward ? DampenLookForward->value() : 0.0f;
    // Exponential smoothing covers the same share of the angle per second at any frame rate:
    // damping 8 and a 0.1 s tick give 1 - e^-0.8, about 0.55 of what remains. Negative damping
    // snaps at once.
    const float f = damping < 0.0f ? 1.0f : glm::clamp(1.0f - std::exp(-damping * deltaTime()), 0.0f, 1.0f);
    const glm::quat turned = glm::slerp(self.rotation(), goal, f);
    self.setRotation(turned);
    // The absolute value matters because a quaternion and its negative describe the same rotation.
    const bool practicallyEqual = std::fabs(glm::dot(turned, goal)) > 0.999999f;
    if (!practicallyEqual && engine::angleBetween(turned, goal) > kArrivedDegrees) return TaskStatus::Running;
    // Closes the last degree, so the owner ends exactly on the goal.
    self.setRotation(goal);
    _moveStatus = MoveStatus::Moving;
    return Arrive();
}

TaskStatus QVBTMoveToPosition::Arrive() {
    btsupport::RequestAnim(_npc.get(), PlayAnim, AnimTypeOnStop);
    if (btsupport::IsOn(DisableNavMeshAgentOnArribal)) _navMeshAgent->setEnabled(false);
    return TaskStatus::Success;
}

} // namespace game
