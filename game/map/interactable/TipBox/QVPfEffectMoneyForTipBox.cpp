/*
 * Moves one pooled bill to a destination with a single tween from 0 to 1, blending position and
 * rotation and adding a curve to the height, then calls back.
 */
#include "game/map/interactable/TipBox/QVPfEffectMoneyForTipBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {

namespace {

engine::TweenManager& Tweens() {
    return engine::TweenManager::of(engine::Engine::current());
}

} // namespace

void QVPfEffectMoneyForTipBox::_KillTween() {
    Tweens().killTweensOf(transform());
}

// Both arguments are ignored, so the bill goes at once.
void QVPfEffectMoneyForTipBox::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfEffectMoneyForTipBox::DOMoveTo(engine::Transform* destination, const engine::AnimationCurve* curve,
                                        float duration, std::function<void()> onExit) {
    _KillTween();
    if (!onExit) return;
    // With nowhere to fly, the callback runs immediately, before this call returns.
    if (!destination) {
        onExit();
        return;
    }
    const glm::vec3 startPos = transform().position();
    const glm::quat startRot = transform().rotation();
    engine::Ref<engine::Transform> self = &transform();
    engine::Ref<engine::Transform> target = destination;
    // The fallback curve is zero throughout, which gives a straight flight.
    const engine::AnimationCurve pattern =
        curve ? *curve : engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 0.0f);
    Tweens()
        .tweenFloat(0.0f, 1.0f, duration,
                    [self, target, startPos, startRot, pattern](float t) {
                        if (!self || !target) return;
                        // The target is read at each step, so the bill follows a moving jar. Going
                        // from height 1 to 3, a curve value of 0.5 at t = 0.5 gives 2.5.
                        glm::vec3 p = glm::mix(startPos, target->position(), std::clamp(t, 0.0f, 1.0f));
                        p.y += pattern.evaluate(t);
                        self->setPositionAndRotation(p, glm::slerp(startRot, target->rotation(), t));
                    })
        .setTargetId(gameObject().instanceId())
        .onComplete(std::move(onExit));
}

} // namespace game
