/*
 * Turns a leaf by blending its Euler angles from the current ones to a target, over a time derived
 * from the angle between them. OpenDoor and CloseDoor differ only in the target and share
 * _RotateTo, which settles the old callback and then jumps or starts a swing for update to carry
 * on. _SetAngle writes the rotation and keeps _currentAngle in step as the start of the next
 * swing.
 */
#include "game/map/common/StoreDoor/QVStoreDoorRotator.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

// The engine's time tests allow this much, so a swing ends in the frame its duration is reached.
constexpr float kTimeTolerance = 1e-6f;
// Orientations within about 0.16 degrees of each other count as equal.
constexpr float kSameOrientationDot = 0.999999f;

} // namespace

void QVStoreDoorRotator::describe(engine::FieldList<QVStoreDoorRotator>& fields) {
    fields.field("_doorRoot", &QVStoreDoorRotator::_doorRoot)
        .field("_angleClosed", &QVStoreDoorRotator::_angleClosed)
        .field("_angleOpened", &QVStoreDoorRotator::_angleOpened)
        .field("_rotateSpeed", &QVStoreDoorRotator::_rotateSpeed);
}

// _RotateTo calls this too, so a leaf opened before its own awake is not set back to closed by it.
void QVStoreDoorRotator::_VerifyAwake() {
    if (_awakeVerified) return;
    _awakeVerified = true;
    if (!_doorRoot) _doorRoot = &transform();
    _SetAngle(_angleClosed);
    _elapsed = 0.0f;
}

// Uses the angle between the two orientations, at most 180 degrees. From 0 to 120 about y the dot
// product is 0.5, 2 * acos(0.5) is 120 degrees, and at 360 degrees per second the swing takes a
// third of a second. A speed of zero or less gives 0, which ends the swing at the next update.
float QVStoreDoorRotator::SwingDuration(const glm::vec3& from, const glm::vec3& to, float speed) {
    if (speed <= 0.0f) return 0.0f;
    // A quaternion and its negative are the same orientation, hence the absolute value.
    const float dot = std::abs(glm::dot(engine::eulerDegreesToQuat(from), engine::eulerDegreesToQuat(to)));
    const float angle =
        dot > kSameOrientationDot ? 0.0f : glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    return angle / speed;
}

void QVStoreDoorRotator::OpenDoor(bool withAnimation, std::function<void()> onComplete) {
    _RotateTo(_angleOpened, withAnimation, std::move(onComplete));
}

void QVStoreDoorRotator::CloseDoor(bool withAnimation, std::function<void()> onComplete) {
    _RotateTo(_angleClosed, withAnimation, std::move(onComplete));
}

void QVStoreDoorRotator::Cleanup() {
    _onComplete = nullptr;
    CloseDoor(false, nullptr);
}

void QVStoreDoorRotator::_RotateTo(const glm::vec3& target, bool withAnimation,
                                   std::function<void()> onComplete) {
    _VerifyAwake();
    _CallPendingComplete();
    if (!withAnimation) {
        _flagRotate = false;
        _SetAngle(target);
        if (onComplete) onComplete();
        return;
    }
    // A reversal starts from where the leaf stands and lasts only for the angle left.
    _angleBegin = _currentAngle;
    _angleEnd = target;
    _duration = SwingDuration(_angleBegin, _angleEnd, _rotateSpeed);
    _elapsed = 0.0f;
    _onComplete = std::move(onComplete);
    _flagRotate = true;
}

void QVStoreDoorRotator::update() {
    if (!_flagRotate || !_doorRoot) return;
    _elapsed += engine().time().deltaTime;
    const float progress = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
    _SetAngle(_angleBegin + (_angleEnd - _angleBegin) * progress);
    if (_elapsed + kTimeTolerance < _duration) return;
    _SetAngle(_angleEnd);
    _flagRotate = false;
    _CallPendingComplete();
}

void QVStoreDoorRotator::_SetAngle(const glm::vec3& angle) {
    _currentAngle = angle;
    if (engine::Transform* root = _doorRoot.get()) root->setLocalEulerAngles(angle);
}

void QVStoreDoorRotator::_CallPendingComplete() {
    // Moved out and cleared first, so a callback that starts a swing can store a new one.
    std::function<void()> complete = std::move(_onComplete);
    _onComplete = nullptr;
    if (complete) complete();
}

} // namespace game
