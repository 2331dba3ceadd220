/*
 * Tracks whether a particle system is playing, records the calls made on it and passes particle
 * collisions to components; it simulates no particles. Playback is a flag plus a start time, and
 * the position is derived from the engine clock on demand. Enabling with playOnAwake starts a
 * provisional play, which the next update or explicit play, stop or clear settles by looking at
 * playOnAwake again.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Engine times are compared within this, so a play of d seconds ends in the frame whose time reaches d.
constexpr double kTimeTolerance = 1e-6;

void deliverParticleCollision(GameObject& receiver, GameObject& other) {
    // Handlers may destroy components or either object, so the listeners are first collected as
    // Refs, and both the listener and the other object are looked up again before each call.
    // Components added by a handler do not hear this collision.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : receiver.components())
        listeners.emplace_back(component.get());
    Ref<GameObject> otherRef(&other);
    for (const auto& listener : listeners) {
        Component* component = listener.get();
        GameObject* target = otherRef.get();
        if (!target) return;
        if (component && component->hasAwoken()) component->onParticleCollision(*target);
    }
}

} // namespace

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* system : targets(withChildren))
        system->playSelf();
}

void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : targets(withChildren)) {
        // Stop is recorded before Clear for each system, and one system is finished before the
        // next begins.
        system->stopSelf();
        if (behavior == ParticleStopBehavior::StopEmittingAndClear)
            system->recordCall(ParticleSystemCall::Clear);
    }
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* system : targets(withChildren)) {
        system->settleAutoPlay();
        system->recordCall(ParticleSystemCall::Clear);
    }
}

// A provisional play counts only while playOnAwake is still true, so switching it off takes effect
// even before settling. A non-looping play ends by time alone, while m_playing stays set: with a
// duration of 2, an elapsed 1.9999995 already counts as finished.
bool ParticleSystem::isPlaying() const {
    if (!m_playing) return false;
    if (m_autoPlayPending && !playOnAwake) return false;
    return loop || elapsed() < static_cast<double>(duration) - kTimeTolerance;
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0.0f;
    const double t = elapsed();
    // A looping system wraps, so 12 seconds into a duration of 5 reads 2. A zero or negative
    // duration skips the wrap, as fmod by zero gives NaN.
    if (!loop || duration <= 0.0f) return static_cast<float>(t);
    return static_cast<float>(std::fmod(t, static_cast<double>(duration)));
}

int ParticleSystem::callCount(ParticleSystemCall call) const {
    const auto index = static_cast<std::size_t>(call);
    return index < m_callCounts.size() ? m_callCounts[index] : 0;
}

void ParticleSystem::recordCall(ParticleSystemCall call) {
    m_callCounts[static_cast<std::size_t>(call)] += 1;
    m_calls.add(call, engine().settings().callRecordLimit);
}

void ParticleSystem::raiseParticleCollision(GameObject& other) {
    if (!isActiveAndEnabled()) {
        engine().log().warning("particle collision on inactive particle system '{}' ignored",
                               gameObject().name());
        return;
    }
    Ref<GameObject> self(&gameObject());
    Ref<GameObject> hit(&other);
    deliverParticleCollision(gameObject(), other);
    // The first delivery may have destroyed either object, so both are checked again. The
    // comparison keeps an object that hits itself from being told twice.
    if (self && hit && self.get() != hit.get()) deliverParticleCollision(*hit.get(), *self.get());
}

void ParticleSystem::onEnable() {
    if (!playOnAwake) return;
    // Starts from zero on each enable and bypasses recordCall, so an automatic start does not show
    // up in the Play count.
    m_playing = true;
    m_playStart = now();
    m_autoPlayPending = true;
}

void ParticleSystem::update() {
    settleAutoPlay();
}

void ParticleSystem::onDisable() {
    m_playing = false;
    m_autoPlayPending = false;
}

std::vector<ParticleSystem*> ParticleSystem::targets(bool withChildren) {
    // Itself always, even on an inactive object; then the active systems below it.
    std::vector<ParticleSystem*> systems{this};
    if (!withChildren) return systems;
    for (ParticleSystem* system : getComponentsInChildren<ParticleSystem>(false)) {
        // The search may return this system too; skipping it keeps a call from being applied and
        // recorded twice.
        if (system != this) systems.push_back(system);
    }
    return systems;
}

// Settling comes first, so a provisional play that was switched off does not pass for a running
// one. Playing while already playing is recorded but leaves the start time alone; after a
// non-looping play has run out, it restarts the clock.
void ParticleSystem::playSelf() {
    settleAutoPlay();
    recordCall(ParticleSystemCall::Play);
    if (isPlaying()) return;
    m_playing = true;
    m_playStart = now();
}

void ParticleSystem::stopSelf() {
    settleAutoPlay();
    recordCall(ParticleSystemCall::Stop);
    m_playing = false;
}

// Once settled, later changes to playOnAwake no longer affect the current play.
void ParticleSystem::settleAutoPlay() {
    if (!m_autoPlayPending) return;
    m_autoPlayPending = false;
    if (!playOnAwake) m_playing = false;
}

double ParticleSystem::now() const {
    return engine().time().time;
}

double ParticleSystem::elapsed() const {
    return now() - m_playStart;
}

} // namespace engine
