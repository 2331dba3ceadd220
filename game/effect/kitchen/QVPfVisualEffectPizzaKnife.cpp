/*
 * Slides the object in a straight line between two world points, then gives it up through
 * `DestroySelf`. Each start cancels the routines still running, so no two cuts fight over the
 * transform.
 */
#include "game/effect/kitchen/QVPfVisualEffectPizzaKnife.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void QVPfVisualEffectPizzaKnife::StartVisualEffect(const glm::vec3& posWorldFrom, const glm::vec3& posWorldTo,
                                                   float duration) {
    stopAllRoutines();
    startRoutine(_CoroutineCut(posWorldFrom, posWorldTo, duration));
}

void QVPfVisualEffectPizzaKnife::Cleanup() {
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::Routine QVPfVisualEffectPizzaKnife::_CoroutineCut(glm::vec3 posWorldFrom, glm::vec3 posWorldTo,
                                                          float duration) {
    float elapsed = 0.0f;
    const glm::vec3 away = posWorldFrom - posWorldTo;
    const float length = glm::length(away);
    // Points closer than 1e-5 give no usable direction; the zero vector avoids a division by
    // almost nothing, and the turn below is skipped.
    const glm::vec3 d = length > 1e-5f ? away / length : glm::vec3(0.0f);
    transform().setPosition(posWorldFrom);
    if (length > 1e-5f) transform().lookAt(posWorldFrom + d);
    while (true) {
        elapsed += engine().time().deltaTime;
        // Tested before the move: with a duration of 1 and frames of 0.25 the steps land at 0.25,
        // 0.5 and 0.75, and the fourth ends the cut.
        if (elapsed >= duration) {
            DestroySelf(0.0f, 0.0f);
            co_return;
        }
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        transform().setPosition(posWorldFrom + (posWorldTo - posWorldFrom) * t);
        co_await engine::WaitForEndOfFrame{};
    }
}

} // namespace game
