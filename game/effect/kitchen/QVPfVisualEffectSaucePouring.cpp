/*
 * One coroutine carries the bottle over, tilts it while the lid opens, grows the stream and
 * finally gives the object up. Lid and stream are posed only through two setters that take a
 * progress from 0 to 1 and do nothing when their part is not assigned. Cleanup uses the same
 * setters to restore the rest pose for the next use.
 */
#include "game/effect/kitchen/QVPfVisualEffectSaucePouring.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/Managers.h"

#include <algorithm>

namespace game {

namespace {

// A phase without length counts as finished, which avoids dividing by zero. Overshoot is clamped,
// so 0.5 s into a 0.4 s phase still gives 1.
float Progress(float elapsed, float duration) {
    return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

} // namespace

void QVPfVisualEffectSaucePouring::awake() {
    if (!_lid || !_pouringLiquidRoot) return;
    _SetLidOpenValue(0.0f);
    _SetPouringLiquidScale(0.0f);
}

void QVPfVisualEffectSaucePouring::StartVisualEffect(const glm::vec3& posWorldFrom,
                                                     const glm::vec3& posWorldTo, float duration) {
    stopAllRoutines();
    startRoutine(_CoroutinePour(posWorldFrom, posWorldTo, duration));
}

void QVPfVisualEffectSaucePouring::Cleanup() {
    // Stopped first, otherwise a pour still running would overwrite the rest pose on its next
    // step.
    stopAllRoutines();
    transform().setLocalEulerAngles(_pouringStartLocalAngle);
    _SetLidOpenValue(0.0f);
    _SetPouringLiquidScale(0.0f);
}

void QVPfVisualEffectSaucePouring::_SetLidOpenValue(float val) {
    if (!_lid) return;
    const float v = std::clamp(val, 0.0f, 1.0f);
    _lid->setLocalEulerAngles(_lidClosedLocalAngle + (_lidOpenLocalAngle - _lidClosedLocalAngle) * v);
}

void QVPfVisualEffectSaucePouring::_SetPouringLiquidScale(float val) {
    if (!_pouringLiquidRoot) return;
    const float v = std::clamp(val, 0.0f, 1.0f);
    // With the default scales only z changes: 0.25 gives (1, 1, 0.25), so the stream grows along
    // its own z axis.
    _pouringLiquidRoot->setLocalScale(_liquidScaleFrom + (_liquidScaleTo - _liquidScaleFrom) * v);
}

const engine::AnimationCurve* QVPfVisualEffectSaucePouring::_HeightCurve() const {
    Managers* managers = Managers::HasInstance() ? Managers::Instance() : nullptr;
    AnimationCurveManager* curves = managers ? managers->AnimCurves() : nullptr;
    return curves ? curves->GetAnimationCurveFor(
                        AnimationCurveManager::QVAnimationCurveType::PlaceStockInPrepTray)
                  : nullptr;
}

engine::Routine QVPfVisualEffectSaucePouring::_CoroutinePour(glm::vec3 posWorldFrom, glm::vec3 posWorldTo,
                                                             float duration) {
    // A duration of 2 gives 1.6 s of flight, 1 s of tilting and 1 s of pouring.
    const float moveTime = 0.8f * duration;
    const float tiltTime = 0.5f * duration;
    const float pourTime = 0.5f * duration;
    const engine::AnimationCurve* height = _HeightCurve();
    // Read once before the flight, so the bottle eases from whatever tilt it has now into the
    // pouring start angle.
    const glm::vec3 angleFrom = transform().localEulerAngles();
    const glm::vec3 angleTo = _pouringStartLocalAngle;
    // Each phase runs until a step has taken it past its time; the next phase starts on the frame after.
    float elapsed = 0.0f;
    // The time is tested before it is advanced, so the last step is clamped to progress 1 and the
    // phase ends exactly on its final pose. The two loops below rely on the same order.
    while (elapsed <= moveTime) {
        elapsed += engine().time().deltaTime;
        const float t = Progress(elapsed, moveTime);
        glm::vec3 position = posWorldFrom + (posWorldTo - posWorldFrom) * t;
        // The curve is added on top of the straight line, so the bottle ends at the target height
        // plus the curve's value at 1. Without a curve the flight is straight.
        if (height) position.y += height->evaluate(t);
        transform().setPosition(position);
        transform().setLocalEulerAngles(angleFrom + (angleTo - angleFrom) * t);
        co_await engine::WaitForEndOfFrame{};
    }
    elapsed = 0.0f;
    while (elapsed <= tiltTime) {
        elapsed += engine().time().deltaTime;
        const float v = Progress(elapsed, tiltTime);
        transform().setLocalEulerAngles(_pouringStartLocalAngle +
                                        (_pouringEndLocalAngle - _pouringStartLocalAngle) * v);
        _SetLidOpenValue(v);
        co_await engine::WaitForEndOfFrame{};
    }
    elapsed = 0.0f;
    while (elapsed <= pourTime) {
        elapsed += engine().time().deltaTime;
        _SetPouringLiquidScale(Progress(elapsed, pourTime));
        if (_pouringLiquidRoot) {
            engine::Transform& stream = *_pouringLiquidRoot;
            // Aimed again on every step at a point one unit below, so the stream faces straight
            // down in world space whatever the bottle's tilt.
            stream.lookAt(stream.position() + glm::vec3(0.0f, -1.0f, 0.0f));
        }
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds{0.1};
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
