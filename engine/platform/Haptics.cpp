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
    m_records.push_back(r);
}

} // namespace engine
