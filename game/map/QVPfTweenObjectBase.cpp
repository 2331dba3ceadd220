/*
 * Moves, turns, scales and shrinks away a pooled object through the engine's tweens, and passes
 * the engine's life-cycle calls on to the _My hooks. Every animation first stops the tweens
 * already running on the transform, so a new one replaces the old instead of adding to it. The
 * animation methods return the seconds until they end, which lets a caller chain the next step. A
 * duration of zero or less sets the end state at once and returns 0.
 */
#include "game/map/QVPfTweenObjectBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>

namespace game {

void QVPfTweenObjectBase::awake() {
    // Runs before the hook, so _MyAwake can rely on whatever this step has set up.
    _VerifyAwake();
    _MyAwake();
}

void QVPfTweenObjectBase::start() {
    _MyStart();
}

void QVPfTweenObjectBase::onEnable() {
    _MyOnEnable();
}

void QVPfTweenObjectBase::onDisable() {
    _MyOnDisable();
}

void QVPfTweenObjectBase::onDestroy() {
    // Tweens stop before the hook runs, so none of them moves the transform while a subclass is
    // clearing up.
    _KillTween();
    _MyOnDestroy();
}

engine::TweenManager& QVPfTweenObjectBase::Tweens() const {
    return engine::TweenManager::of(engine());
}

void QVPfTweenObjectBase::_KillTween() {
    Tweens().killTweensOf(transform(), false);
}

void QVPfTweenObjectBase::_DestroySelfNow() {
    // The qualified name calls the pool item's own version directly, passing by any override of
    // DestroySelf in a subclass.
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfTweenObjectBase::Cleanup() {
    _KillTween();
}

// Resets position and rotation only; the scale stays as it is. glm::quat takes w first, so (1, 0,
// 0, 0) means no rotation.
float QVPfTweenObjectBase::DO_LocalReset(float delay, float duration, bool move, bool rotate, Curve xParabola,
                                         Curve yParabola, Curve zParabola) {
    return DO_LocalMove(delay, duration, move, glm::vec3(0.0f), rotate, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        xParabola, yParabola, zParabola);
}

// The two lists are unnamed because this base version ignores them: an object without slices
// simply resets, with the same timing.
float QVPfTweenObjectBase::DO_LocalResetWithSlice(float delay, float duration, bool move, bool rotate,
                                                  TransformList, TransformList, Curve xParabola,
                                                  Curve yParabola, Curve zParabola) {
    return DO_LocalReset(delay, duration, move, rotate, xParabola, yParabola, zParabola);
}

float QVPfTweenObjectBase::DO_LocalMoveWithSlice(float delay, float duration, bool move,
                                                 const glm::vec3& localPos, bool rotate,
                                                 const glm::quat& localRotate, TransformList, TransformList,
                                                 Curve xParabola, Curve yParabola, Curve zParabola) {
    return DO_LocalMove(delay, duration, move, localPos, rotate, localRotate, xParabola, yParabola,
                        zParabola);
}

// The resets and the slice versions all end up here, so a change to this method reaches them too.
float QVPfTweenObjectBase::DO_LocalMove(float delay, float duration, bool move, const glm::vec3& localPos,
                                        bool rotate, const glm::quat& localRotate, Curve xParabola,
                                        Curve yParabola, Curve zParabola) {
    return _DoLocalMoveBase(delay, duration, move, localPos, rotate, localRotate, xParabola, yParabola,
                            zParabola);
}

// With a delay of 0.2 and a duration of 0.5 the result is 0.7. With a duration of 0 the delay is
// ignored, the pose is set now and the result is 0.
float QVPfTweenObjectBase::_DoLocalMoveBase(float delay, float duration, bool move, const glm::vec3& localPos,
                                            bool rotate, const glm::quat& localRotate, Curve xParabola,
                                            Curve yParabola, Curve zParabola) {
    // This also stops a popup or fade in progress, so a move and a popup can't be started together
    // on one object: the later call wins.
    _KillTween();
    engine::Transform& self = transform();
    if (duration <= 0.0f) {
        if (move) self.setLocalPosition(localPos);
        if (rotate) self.setLocalRotation(localRotate);
        return 0.0f;
    }
    if (move) {
        // The start is read now, not when the delay ends. An object moved during the delay jumps
        // back to this point when the tween begins.
        const glm::vec3 from = self.localPosition();
        const glm::vec3 to = localPos;
        // Curves are copied so the tween never reads a curve its owner has since dropped.
        std::optional<engine::AnimationCurve> cx, cy, cz;
        if (xParabola) cx = *xParabola;
        if (yParabola) cy = *yParabola;
        if (zParabola) cz = *zParabola;
        // The tween may outlive the transform; the Ref then yields null and the step does nothing.
        engine::Ref<engine::Transform> target(&self);
        Tweens()
            .tweenFloat(
                0.0f, 1.0f, duration,
                [target, from, to, cx, cy, cz](float t) {
                    engine::Transform* tr = target.get();
                    if (!tr) return;
                    // The straight path is held to 0..1, while the curves read t as it comes.
                    const glm::vec3 lerped = glm::mix(from, to, glm::clamp(t, 0.0f, 1.0f));
                    glm::vec3 world = tr->transformPoint(lerped);
                    // Each curve adds an offset along a world axis on top of the straight path. It
                    // should be 0 at t = 1, or the object ends beside localPos. A y curve of 0,
                    // 0.3, 0 lifts the object by 0.3 halfway and lands it exactly.
                    if (cx) world.x += cx->evaluate(t);
                    if (cy) world.y += cy->evaluate(t);
                    if (cz) world.z += cz->evaluate(t);
                    tr->setLocalPosition(tr->inverseTransformPoint(world));
                },
                this)
            .setDelay(delay)
            .setTargetId(gameObject().instanceId());
    }
    // A second tween with the same delay and duration, so turn and move end together.
    if (rotate) Tweens().tweenLocalRotation(self, localRotate, duration).setDelay(delay);
    return delay + duration;
}

float QVPfTweenObjectBase::DO_LocalPopup(float delay, float duration, const glm::vec3& localScale) {
    _KillTween();
    if (duration <= 0.0f) {
        transform().setLocalScale(localScale);
        return 0.0f;
    }
    // Set before the delay starts, so the object stays invisible while it waits. OutBack then
    // overshoots localScale briefly before settling on it.
    transform().setLocalScale(glm::vec3(0.0f));
    Tweens()
        .tweenLocalScale(transform(), localScale, duration)
        .setDelay(delay)
        .setEase(engine::Ease::OutBack);
    return delay + duration;
}

float QVPfTweenObjectBase::DoLocalFadeOut(float delay, float duration, bool destroyAtFadeOut) {
    _KillTween();
    engine::Transform& self = transform();
    if (duration <= 0.0f) {
        self.setLocalPosition(glm::vec3(0.0f));
        self.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        self.setLocalScale(glm::vec3(0.0f));
        return 0.0f;
    }
    // All three tweens share delay and duration, so the object reaches its parent's origin just as
    // its size reaches zero.
    Tweens().tweenLocalPosition(self, glm::vec3(0.0f), duration).setDelay(delay);
    Tweens().tweenLocalRotation(self, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), duration).setDelay(delay);
    auto scale = Tweens().tweenLocalScale(self, glm::vec3(0.0f), duration).setDelay(delay);
    // Attached to the scale tween alone, so the object is destroyed once and not three times.
    if (destroyAtFadeOut) scale.onComplete([this] { _DestroySelfNow(); }, this);
    return delay + duration;
}

} // namespace game
