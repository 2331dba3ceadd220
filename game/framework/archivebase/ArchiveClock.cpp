#include "game/framework/archivebase/ArchiveClock.h"

#include "game/framework/base/PerRun.h"

#include <chrono>

namespace game {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

struct ArchiveClockState {
    ArchiveClock::Source source;
};

ArchiveClock::Source& source() {
    return PerRun<ArchiveClockState>().source;
}

engine::DateTime wallClockUtc() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return engine::DateTime(UnixEpochTicks + ticks, engine::DateTimeKind::Utc);
}

} // namespace

engine::DateTime ArchiveClock::UtcNow() {
    const auto& current = source();
    if (current) return current().withKind(engine::DateTimeKind::Utc);
    // In a run, saves are stamped with the engine clock, so a simulated run saves the same bytes each time.
    if (engine::Engine* e = engine::Engine::tryCurrent()) return e->clock().utcNow();
    return wallClockUtc();
}

void ArchiveClock::SetSource(Source newSource) {
    source() = std::move(newSource);
}

} // namespace game
