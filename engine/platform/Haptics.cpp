/*
 * Stamps each impact with the engine's unscaled time and frame, then adds it to a list limited by
 * the engine's settings.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

Haptics& Haptics::of(Engine& engine) {
    Haptics& haptics = engine.store<Haptics>();
    haptics.m_engine = &engine;
    return haptics;
}

void Haptics::play(HapticImpact impact) {
    HapticRecord r;
    r.impact = impact;
    if (m_engine) {
        r.unscaledTime = m_engine->time().unscaledTime;
        r.frame = m_engine->time().frameCount;
    }
    // Without an engine the default limit applies, and time and frame stay 0.
    const std::size_t limit =
        m_engine ? m_engine->settings().callRecordLimit : EngineSettings{}.callRecordLimit;
    m_records.add(r, limit);
}

} // namespace engine
