/*
 * Walks the owner to a point by writing its transform, then optionally turns it to the
 * destination's rotation. onStart copies the target position, so a destination that moves later is
 * not followed, while its rotation is read on arrival. Each tick runs one of two phases chosen by
 * _moveStatus: steps until the owner is within StopDistance, or the timed turn.
 */
#include "game/behaviourtree/QVBTMoveByTransform.h"

#include "engine/math/MathUtil.h"
#include "game/map/npc/QVPfNPCBase.h"

#include <glm/glm.hpp>

namespace game {

using engine::bt::TaskStatus;

void QVBTMoveByTransform::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetDestination", TargetDestination);
    params.add("MoveSpeed", MoveSpeed);
    params.add("StopDistance", StopDistance);
    params.add("LookForwardOnArrival", LookForwardOnArrival);
    params.add("PlayAnim", PlayAnim);
    params.add("AnimTypeOnStop", AnimTypeOnStop);
    params.add("AnimTypeOnWalk", AnimTypeOnWalk);
}

void QVBTMoveByTransform::Request(const std::shared_ptr<QVSharedNPCAnimType>& anim) {
    QVPfNPCBase* npc = _npc.get();
    if (npc && PlayAnim && anim && anim->hasValue()) npc->InvokeAnim(anim->value());
}

void QVBTMoveByTransform::onWake() {
    _moveStatus = MoveStatus::Moving;
    if (!PlayAnim) return;
    _npc = getComponent<QVPfNPCBase>();
    Request(AnimTypeOnStop);
}

void QVBTMoveByTransform::onStart() {
    _moveStatus = MoveStatus::Moving;
    if (TargetDestination && TargetDestination->hasValue()) {
        _targetDestination = TargetDestination->value()->position();
        Request(AnimTypeOnWalk);
    }
    // Taken here so that the first step covers only the time since this start, not since an
    // earlier run.
    _previousTime = time();
}

TaskStatus QVBTMoveByTransform::onTick() {
    // A missing variable or transform keeps the task Running instead of failing it.
    if (!TargetDestination || !ownerTransform()) return TaskStatus::Running;
    if (_moveStatus == MoveStatus::FinalMove) return FinalTurn();
    return MovingStep();
}

TaskStatus QVBTMoveByTransform::MovingStep() {
    engine::Transform& self = *ownerTransform();
    glm::vec3 direction = _targetDestination - self.position();
    const float length = glm::length(direction);
    // On the target itself the direction stays zero, which avoids a division by zero and leaves
    // the rotation alone below.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    const double now = time();
    // At speed 3 with 0.1 s since the last tick, the step is 0.3 units long.
    const glm::vec3 step = direction * static_cast<float>(now - _previousTime) * MoveSpeed;
    _previousTime = now;
    self.setPosition(self.position() + step);
    if (direction != glm::vec3(0.0f)) self.setRotation(engine::lookRotation(direction));
    if (glm::distance(self.position(), _targetDestination) > StopDistance) return TaskStatus::Running;
    // The destination may have lost its value since onStart, and its rotation is read below, so in
    // that case the task ends without a turn.
    if (!LookForwardOnArrival || !TargetDestination->hasValue()) {
        Request(AnimTypeOnStop);
        return TaskStatus::Success;
    }
    _moveStatus = MoveStatus::FinalMove;
    _finalMoveStartTime = now;
    _finalMoveStartRotation = self.rotation();
    _finalMoveEndRotation = TargetDestination->value()->rotation();
    return TaskStatus::Running;
}

TaskStatus QVBTMoveByTransform::FinalTurn() {
    engine::Transform& self = *ownerTransform();
    const float elapsed = static_cast<float>(time() - _finalMoveStartTime);
    const float t = glm::clamp(elapsed / _finalMoveDuration, 0.0f, 1.0f);
    self.setRotation(glm::slerp(_finalMoveStartRotation, _finalMoveEndRotation, t));
    if (elapsed < _finalMoveDuration) return TaskStatus::Running;
    self.setRotation(_finalMoveEndRotation);
    _moveStatus = MoveStatus::Moving;
    Request(AnimTypeOnStop);
    return TaskStatus::Success;
}

} // namespace game
