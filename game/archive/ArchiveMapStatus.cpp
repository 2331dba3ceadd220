/*
 * Keeps one UTC time stamp and measures the seconds that have passed since it. Clearing, which the
 * constructor also does, moves the stamp far into the future, so the elapsed time reads 0 until a
 * real stamp is saved or loaded.
 */
#include "game/archive/ArchiveMapStatus.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

namespace {

// A cleared map counts as active far in the future.
constexpr double kFutureDays = 36'500.0;

} // namespace

ArchiveMapStatus::ArchiveMapStatus() {
    _OnClear();
}

void ArchiveMapStatus::SaveLastActiveTimeToNow() {
    _lastActiveTime = ArchiveClock::UtcNow();
}

double ArchiveMapStatus::GetElapsedSecondsFromLastActiveTime() const {
    const engine::DateTime now = ArchiveClock::UtcNow();
    // A stamp of 12:00:00 read at 12:01:30 gives 90. If the clock was set back before the stamp,
    // the result is 0 instead of a negative time.
    return _lastActiveTime >= now ? 0.0 : now.secondsSince(_lastActiveTime);
}

void ArchiveMapStatus::_OnClear() {
    _lastActiveTime = ArchiveClock::UtcNow().addDays(kFutureDays);
}

bool ArchiveMapStatus::_OnLoad(BinaryReader& r) {
    if (r.readInt32() != _signature) return false;
    r.store(_lastActiveTime, r.readDateTime());
    return true;
}

bool ArchiveMapStatus::_OnSave(BinaryWriter& w) {
    w.writeInt32(_signature);
    w.writeDateTime(_lastActiveTime);
    ArchiveFields::WriteZeros(w, 4);
    return true;
}

} // namespace game
