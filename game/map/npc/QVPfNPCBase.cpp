/*
 * Drives a pooled character from waking to leaving by passing engine callbacks to the hooks of
 * derived classes. DestroySelf ends in _DestroySelfNow either directly or when the shrink
 * completes.
 */
#include "game/map/npc/QVPfNPCBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/map/npc/QVPfNPCBodyPointManager.h"

namespace game {

void QVPfNPCBase::awake() {
    // Captured before the early return below, so Cleanup has a scale to restore either way.
    _originalLocalScale = transform().localScale();
    if (!_bodyPointManager) _bodyPointManager = getComponent<QVPfNPCBodyPointManager>();
    // Without its body points a character is not usable; its class's preparation is skipped.
    if (!_bodyPointManager) return;
    _MyAwake();
}

void QVPfNPCBase::start() {
    _MyStart();
}

void QVPfNPCBase::update() {
    _MyUpdate();
}

void QVPfNPCBase::onDestroy() {
    _KillTweenOnBase();
    _MyOnDestroy();
}

void QVPfNPCBase::_KillTweenOnBase() {
    engine::TweenManager::of(engine()).killTweensOf(transform(), false);
}

void QVPfNPCBase::Cleanup() {
    _KillTweenOnBase();
    // A shrink leaves the scale at zero, and a reused character would stay invisible without this.
    transform().setLocalScale(_originalLocalScale);
    _id = 0;
}

void QVPfNPCBase::DestroySelf(float delay, float durationEffect) {
    if (delay <= 0.0f && durationEffect <= 0.0f) {
        _DestroySelfNow();
        return;
    }
    _KillTweenOnBase();
    engine::TweenManager::of(engine())
        .tweenLocalScale(transform(), glm::vec3(0.0f), durationEffect)
        .setDelay(delay)
        .onComplete([this] { _DestroySelfNow(); }, this);
}

void QVPfNPCBase::_DestroySelfNow() {
    if (_poolingAtDestroy) {
        // The qualified call reaches the pool's version; an unqualified one would come back to
        // this class's override.
        QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
        return;
    }
    engine().destroy(&gameObject());
}

} // namespace game
