/*
 * Turns the owner smoothly: onStart fixes both rotations and the start time, and each tick
 * interpolates between them, so a table that moves during the turn is not followed.
 */
#include "game/behaviourtree/QVBTLookAtTheTable.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <glm/glm.hpp>

namespace game {

using engine::bt::TaskStatus;

void QVBTLookAtTheTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
}

void QVBTLookAtTheTable::onStart() {
    engine::Transform* self = ownerTransform();
    if (!self) return;
    _rotateStart = self->rotation();
    if (!CurrentTable || !CurrentTable->hasValue()) return;
    glm::vec3 toTable = CurrentTable->value()->transform().position() - self->position();
    toTable.y = 0.0f;
    // A table straight above or below leaves no direction to normalise, so the goal becomes the
    // present rotation.
    _rotateEnd = glm::length(toTable) > 1e-5f ? engine::lookRotation(glm::normalize(toTable)) : _rotateStart;
    _startTime = time();
}

TaskStatus QVBTLookAtTheTable::onTick() {
    engine::Transform* self = ownerTransform();
    if (!CurrentTable || !CurrentTable->hasValue() || !self) return TaskStatus::Failure;
    const float elapsed = static_cast<float>(time() - _startTime);
    // With 0.1 s elapsed of 0.2 s the factor is 0.5; the clamp stops a late tick from
    // overshooting.
    self->setRotation(
        glm::slerp(_rotateStart, _rotateEnd, glm::clamp(elapsed / _lookAtDuration, 0.0f, 1.0f)));
    if (elapsed < _lookAtDuration) return TaskStatus::Running;
    self->setRotation(_rotateEnd);
    return TaskStatus::Success;
}

} // namespace game
