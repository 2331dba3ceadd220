/*
 * Follows the target's position every frame and turns the pivot to one of six axis directions.
 * Visibility also works on the pivot, so the component's own object stays active and update()
 * keeps following while the arrow is hidden. Cleanup() brings a pooled instance back to a visible,
 * downward arrow without a target.
 */
#include "game/ui/tutorial/QVPfTargetIndicator.h"

#include "engine/core/Engine.h"

namespace game {

void QVPfTargetIndicator::awake() {
    // Applies a direction that was set earlier; with the initial None the pivot keeps the rotation
    // it has.
    _ApplyDirection();
}

void QVPfTargetIndicator::update() {
    if (_target) transform().setPosition(_target->position() + _targetOffset);
}

void QVPfTargetIndicator::SetTargetDirection(QVDirection direction) {
    if (direction == _currentDirection) return;
    _currentDirection = direction;
    _ApplyDirection();
}

void QVPfTargetIndicator::SetTargetDirection(const glm::vec3& direction) {
    // Measures from the origin, so only the vector's direction matters, then goes through the enum
    // overload and its check for an unchanged direction.
    SetTargetDirection(QVDirectionType::MovingDirectionOf(glm::vec3(0.0f), direction));
}

void QVPfTargetIndicator::SetTarget(engine::Transform* target, const glm::vec3& targetOffset) {
    SetTarget(target);
    SetTargetOffset(targetOffset);
}

void QVPfTargetIndicator::_ApplyDirection() {
    if (!_pivot) return;
    glm::vec3 euler;
    switch (_currentDirection) {
    case QVDirection::Up:
        // The unrotated model points down, so up is half a turn.
        euler = {0.0f, 0.0f, 180.0f};
        break;
    case QVDirection::Down:
        euler = {0.0f, 0.0f, 0.0f};
        break;
    case QVDirection::Left:
        euler = {0.0f, 0.0f, -90.0f};
        break;
    case QVDirection::Right:
        euler = {0.0f, 0.0f, 90.0f};
        break;
    case QVDirection::Forward:
        euler = {-90.0f, 0.0f, 0.0f};
        break;
    case QVDirection::Backward:
        euler = {90.0f, 0.0f, 0.0f};
        break;
    default:
        return;
    }
    _pivot->setLocalEulerAngles(euler);
}

void QVPfTargetIndicator::ShowObject(bool bShow, bool withEffect) {
    if (!_pivot) {
        ComponentProperty::ShowObject(bShow, withEffect);
        return;
    }
    if (_pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

void QVPfTargetIndicator::Cleanup() {
    // Dropped so that update() stops moving the arrow with the old target.
    _target = engine::Ref<engine::Transform>();
    _targetOffset = glm::vec3(0.0f);
    ShowObject(true, false);
    SetTargetDirection(QVDirection::Down);
}

void QVPfTargetIndicator::DestroySelf(float delay, float durationEffect) {
    // The class name is needed: an unqualified call would come back to this override without end.
    QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
}

} // namespace game
