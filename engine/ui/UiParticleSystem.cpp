/*
 * Counts particles and the time since the last burst; all particles of a burst expire together.
 */
#include "engine/ui/UiParticleSystem.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

void UiParticleSystem::awake() {
    if (playOnAwake) play();
}

void UiParticleSystem::burst() {
    m_particleCount = std::max(burstCount, 0);
    m_sinceBurst = 0.0f;
}

void UiParticleSystem::play() {
    if (m_emitting) return;
    m_emitting = true;
    burst();
}

void UiParticleSystem::restart() {
    clear();
    m_emitting = false;
    play();
}

void UiParticleSystem::update() {
    if (!isPlaying()) return;
    m_sinceBurst += engine().time().deltaTime;
    if (m_emitting && m_sinceBurst >= duration) {
        // A duration of zero or less cannot loop: emission ends at the first update, and the
        // particles live out their lifetime.
        if (looping && duration > 0.0f) {
            burst();
            return;
        }
        m_emitting = false;
    }
    if (m_sinceBurst >= lifetime) m_particleCount = 0;
}

} // namespace engine
