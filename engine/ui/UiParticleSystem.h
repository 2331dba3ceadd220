#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace engine {

// A burst of particles drawn inside the canvas. Playing emits `burstCount` particles at once (again every
// `duration` seconds while looping); each lives `lifetime` seconds of game time. Stopping the emission lets
// the live particles finish; clearing removes them.
class UiParticleSystem : public Component {
public:
    static void describe(FieldList<UiParticleSystem>& fields) {
        fields.field("burstCount", &UiParticleSystem::burstCount)
            .field("duration", &UiParticleSystem::duration)
            .field("lifetime", &UiParticleSystem::lifetime)
            .field("looping", &UiParticleSystem::looping)
            .field("playOnAwake", &UiParticleSystem::playOnAwake);
    }

    int burstCount = 10;
    float duration = 1.0f;
    float lifetime = 1.0f;
    bool looping = false;
    bool playOnAwake = false;

    void play();
    // Clears and plays from the start.
    void restart();
    void stopEmission() { m_emitting = false; }
    void clear() { m_particleCount = 0; }

    bool isPlaying() const { return m_emitting || m_particleCount > 0; }
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return m_particleCount; }

    void awake() override;
    void update() override;

private:
    void burst();

    bool m_emitting = false;
    int m_particleCount = 0;
    float m_sinceBurst = 0.0f;
};

} // namespace engine
