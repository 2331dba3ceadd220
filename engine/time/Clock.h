#pragma once

#include "engine/time/DateTime.h"

namespace engine {

// "Now" for the game. A simulated run starts at a fixed instant and advances with unscaled frame time;
// only a real-time run follows the wall clock. Local time is UTC plus a configured offset, never the
// machine's zone, so runs are reproducible anywhere.
class Clock {
public:
    static DateTime defaultStart() { return DateTime::fromParts(2026, 1, 1, 9, 0, 0, 0, DateTimeKind::Utc); }

    void configure(DateTime start, int localOffsetSeconds, bool realtime);
    void setElapsed(double unscaledSeconds) { m_elapsed = unscaledSeconds; }

    DateTime utcNow() const;
    DateTime localNow() const;
    int localOffsetSeconds() const { return m_localOffset; }
    bool realtime() const { return m_realtime; }

private:
    DateTime m_start = defaultStart();
    DateTime m_wallStart;
    double m_elapsed = 0.0;
    int m_localOffset = 0;
    bool m_realtime = false;
};

} // namespace engine
