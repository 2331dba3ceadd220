/*
 * Turns an object to face a target with a coroutine that takes one limited step per frame. The
 * routine reads both positions afresh each time round, so it follows a moving target, and gets its
 * new direction from RotateTowards. It ends once the angle is small enough, the target reference
 * is empty or a direction is too short to use.
 */
#include "game/framework/util/UtilTransformSourceCode.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kLengthEpsilon = 1e-6f;

// Turns `current` toward `target` by at most maxRadians, keeping the length of `current`.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    const float currentLength = glm::length(current);
    const glm::vec3 from = current / currentLength;
    const glm::vec3 to = glm::normalize(target);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float between = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // The last step lands on the target direction instead of overshooting it.
    if (between <= maxRadians) return to * currentLength;
    glm::vec3 axis = glm::cross(from, to);
    // Opposite directions: any axis perpendicular to the current one will do.
    if (glm::length(axis) < kLengthEpsilon) {
        axis = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
        if (glm::length(axis) < kLengthEpsilon) axis = glm::cross(from, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * currentLength;
}

} // namespace

void UtilTransformSourceCode::TurnToLookAtTarget(engine::Transform* target) {
    if (!target) return;
    startRoutine(_TurnToLookAtTarget(engine::Ref<engine::GameObject>(&target->gameObject())));
}

engine::Routine UtilTransformSourceCode::_TurnToLookAtTarget(engine::Ref<engine::GameObject> target) {
    while (engine::GameObject* goal = target.get()) {
        const glm::vec3 forward = transform().forward();
        const glm::vec3 toTarget = goal->transform().position() - transform().position();
        if (glm::length(forward) < kLengthEpsilon || glm::length(toTarget) < kLengthEpsilon) co_return;
        if (engine::angle(forward, toTarget) < 1.0f) co_return;
        // Scaling by the frame time makes the speed independent of the frame rate: a frame of 0.02
        // s allows 0.04 radians, about 2.3 degrees.
        const float maxRadians = 2.0f * engine().time().deltaTime;
        transform().setRotation(engine::lookRotation(RotateTowards(forward, toTarget, maxRadians)));
        co_await engine::NextFrame{};
    }
}

} // namespace game
