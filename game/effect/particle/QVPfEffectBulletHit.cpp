/*
 * Plays the particle and schedules the return to the pool, while a destroy request ignores both of
 * its times and acts immediately.
 */
#include "game/effect/particle/QVPfEffectBulletHit.h"

#include "engine/core/Transform.h"

namespace game {

void QVPfEffectBulletHit::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _DestroyRightNow();
}

void QVPfEffectBulletHit::StartEffect() {
    if (!_particle) return;
    _particle->play();
    const float d = _ReturnDelay();
    // A delay of zero or less schedules nothing, so the effect then stays until `DestroySelf` is
    // called.
    if (d > 0.0f) startRoutine(_CoroutineReturnAfter(d + ReturnMargin));
}

engine::Routine QVPfEffectBulletHit::_CoroutineSetParticlePosition(glm::vec3 position) {
    co_await engine::WaitForEndOfFrame{};
    if (_particle) _particle->transform().setPosition(position);
}

engine::Routine QVPfEffectBulletHit::_CoroutineReturnAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    _DestroyRightNow();
}

} // namespace game
