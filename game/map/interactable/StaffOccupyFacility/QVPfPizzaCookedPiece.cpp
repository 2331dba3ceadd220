/*
 * Moves one piece to a local position, a local rotation or both, at once or over time. Each move
 * first stops the tweens on the piece's transform, so the latest call decides where it ends up.
 */
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCookedPiece.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>

namespace game {

void QVPfPizzaCookedPiece::StopTweens() {
    engine::TweenManager::of(engine()).killTweensOf(transform(), false);
}

float QVPfPizzaCookedPiece::DO_LocalMove(bool move, const glm::vec3& localPosTo, bool rotate,
                                         const glm::quat& localRotateTo, float delay, float duration) {
    StopTweens();
    engine::Transform& self = transform();
    // The delay is ignored here: a move without duration is applied immediately and reports 0.
    if (duration <= 0.0f) {
        if (move) self.setLocalPosition(localPosTo);
        if (rotate) self.setLocalRotation(localRotateTo);
        return 0.0f;
    }
    auto& tweens = engine::TweenManager::of(engine());
    if (move) {
        // The start is read at the call, not when the delay has run out, so a position change made
        // during the delay is overwritten once the tween begins.
        const glm::vec3 from = self.localPosition();
        engine::Ref<engine::Transform> target(&self);
        tweens
            .tweenFloat(
                0.0f, 1.0f, duration,
                [target, from, localPosTo](float t) {
                    // The callback checks its reference on each step because the transform may be
                    // gone by then. Clamping t keeps the piece between start and target.
                    if (engine::Transform* tr = target.get())
                        tr->setLocalPosition(glm::mix(from, localPosTo, glm::clamp(t, 0.0f, 1.0f)));
                },
                this)
            .setDelay(delay)
            .setMovesObject(gameObject());
    }
    if (rotate) tweens.tweenLocalRotation(self, localRotateTo, duration).setDelay(delay);
    // With a delay of 0.1 and a duration of 0.5 this is 0.6, the time a caller has to wait.
    return delay + duration;
}

} // namespace game
