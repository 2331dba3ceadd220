/*
 * Computes the current instant from the system clock in a real-time run, or else from a configured
 * start plus the elapsed seconds last set.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {

namespace {

DateTime wallNowUtc() {
    using namespace std::chrono;
    const auto since1970 = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const DateTime epoch = DateTime::fromParts(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // One microsecond is ten 100-ns ticks.
    return epoch.addTicks(since1970 * 10);
}

} // namespace

void Clock::configure(DateTime start, int localOffsetSeconds, bool realtime) {
    m_start = start.withKind(DateTimeKind::Utc);
    m_localOffset = localOffsetSeconds;
    m_realtime = realtime;
    m_wallStart = wallNowUtc();
    m_elapsed = 0.0;
}

DateTime Clock::utcNow() const {
    if (m_realtime) return wallNowUtc();
    return m_start.addSeconds(m_elapsed);
}

DateTime Clock::localNow() const {
    // The offset moves the ticks themselves, and comparisons ignore the kind.
    return utcNow().addSeconds(m_localOffset).withKind(DateTimeKind::Local);
}

} // namespace engine
