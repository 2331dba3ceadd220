/*
 * Plays a particle system and hands its object back to the pool after a delay. StartEffect takes
 * the time from _ReturnDelay and passes it to _DelayDestroy, whose routine ends in
 * _DestroyRightNow; a delayed DestroySelf joins the same path. Both share the handle
 * _delayDestroy, so while one return is pending a second request is dropped and the first time
 * stands.
 */
#include "game/effect/particle/QVPfEffectParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void QVPfEffectParticleAutoDestroy::awake() {
    if (_particle) _particle->playOnAwake = false;
    _MyAwake();
}

void QVPfEffectParticleAutoDestroy::CleanupObjectPool() {
    // Returning to the pool ends a pending delayed return with the object's deactivation; forgetting its
    // handle lets the next use schedule its own return.
    _delayDestroy = engine::RoutineHandle();
}

void QVPfEffectParticleAutoDestroy::DestroySelf(float delay, float /*durationEffect*/) {
    // Deactivation ends a waiting routine, so an inactive object returns at once.
    if (delay <= 0.0f || !gameObject().activeInHierarchy()) {
        _DestroyRightNow();
        return;
    }
    _DelayDestroy(delay);
}

bool QVPfEffectParticleAutoDestroy::IsPlaying() const {
    return _particle && _particle->isPlaying();
}

void QVPfEffectParticleAutoDestroy::StartEffect() {
    if (!_particle) return;
    _particle->play();
    const float d = _ReturnDelay();
    // A one-shot system of 1.5 s returns after 1.7 s; a looping one without _autoDestroy gives 0
    // and schedules nothing.
    if (d > 0.0f) _DelayDestroy(d + ReturnMargin);
}

void QVPfEffectParticleAutoDestroy::StopEffect(bool bClearImmediately) {
    if (!_particle) return;
    _particle->stop(true, bClearImmediately ? engine::ParticleStopBehavior::StopEmittingAndClear
                                            : engine::ParticleStopBehavior::StopEmitting);
}

void QVPfEffectParticleAutoDestroy::SetParticlePosition(const glm::vec3& position) {
    startRoutine(_CoroutineSetParticlePosition(position));
}

void QVPfEffectParticleAutoDestroy::_InitializeObjectPool() {
    // A virtual call, so a derived class stops its own kind of particles here.
    StopEffect(true);
    transform().setPosition(glm::vec3(0.0f));
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().setLocalScale(glm::vec3(1.0f));
}

// The position is taken by value because the routine outlives the call that started it.
engine::Routine QVPfEffectParticleAutoDestroy::_CoroutineSetParticlePosition(glm::vec3 position) {
    co_await engine::NextFrame{};
    if (_particle) _particle->transform().setPosition(position);
}

float QVPfEffectParticleAutoDestroy::_ReturnDelay() const {
    if (_autoDestroy > 0.0f) return _autoDestroy;
    return _particle && !_particle->loop ? _particle->duration : 0.0f;
}

void QVPfEffectParticleAutoDestroy::_DelayDestroy(float delay) {
    if (_delayDestroy) return;
    _delayDestroy = startRoutine(_CoroutineDelayDestroy(delay));
}

void QVPfEffectParticleAutoDestroy::_DestroyRightNow() {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

engine::Routine QVPfEffectParticleAutoDestroy::_CoroutineDelayDestroy(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    // Cleared before the return, so HasPendingReturn is already false while the object goes back.
    _delayDestroy = engine::RoutineHandle();
    _DestroyRightNow();
}

} // namespace game
