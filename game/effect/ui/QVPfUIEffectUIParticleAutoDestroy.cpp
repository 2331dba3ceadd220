/*
 * Plays a UI particle effect and, if a lifetime is set, returns the item to the pool by itself.
 * StartEffect restarts the particles and launches the timer coroutine; placement runs apart from
 * it and is applied twice, at once and at the end of the frame.
 */
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"

#include "engine/core/Transform.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfUIEffectUIParticleAutoDestroy::CleanupObjectPool() {
    if (!_uiParticle) return;
    _uiParticle->stopEmission();
    // Stopping emission leaves live particles in place, so they are cleared too and do not show up
    // on reuse.
    _uiParticle->clear();
}

void QVPfUIEffectUIParticleAutoDestroy::StartEffect() {
    if (!_uiParticle) return;
    _uiParticle->restart();
    // With a time of zero or less no timer starts, and the item plays on until something else
    // returns it.
    if (_autoDestroyTime > 0.0f) startRoutine(_CoroutineAutoDestroy());
}

void QVPfUIEffectUIParticleAutoDestroy::SetPositionInUI(const glm::vec3& pos) {
    if (!_moveObject) return;
    _moveObject->transform().setPosition(pos);
    // Layout passes later in the frame may move the object again.
    startRoutine(_CoroutineSetPositionAtEndOfFrame(pos));
}

void QVPfUIEffectUIParticleAutoDestroy::SetPositionInWorld(const glm::vec3& posInWorld) {
    SetPositionInUI(MyHelper::WorldToScreenPoint(posInWorld));
}

engine::Routine QVPfUIEffectUIParticleAutoDestroy::_CoroutineAutoDestroy() {
    if (_autoDestroyTime > 0.0f) co_await engine::WaitForSeconds{_autoDestroyTime};
    // Emission ends first and the live particles get _destroyCoolTime to die out. With times of 2
    // and 1, emission stops at 2 s and the item goes back at 3 s.
    if (_uiParticle) _uiParticle->stopEmission();
    if (_destroyCoolTime > 0.0f) co_await engine::WaitForSeconds{_destroyCoolTime};
    DestroySelf(0.0f, 0.0f);
}

engine::Routine QVPfUIEffectUIParticleAutoDestroy::_CoroutineSetPositionAtEndOfFrame(glm::vec3 pos) {
    co_await engine::WaitForEndOfFrame{};
    if (_moveObject) _moveObject->transform().setPosition(pos);
}

} // namespace game
