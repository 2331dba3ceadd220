/*
 * Works out heart refills from the clock on demand instead of running a timer: the time of the
 * last refill is stored, and queries turn the time since then into hearts. Changes made by a
 * recalculation, a gift or a spend are saved at once. While an unlimited period runs, spending
 * succeeds without touching the stock.
 */
#include "game/archive/ArchiveLifeHeart.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/archivebase/ArchiveClock.h"

#include <algorithm>

namespace game {

ArchiveLifeHeart::ArchiveLifeHeart() : _lastHeartRefilled(ArchiveClock::UtcNow()) {
}

// Credits whole periods and keeps the rest: 10 hearts after 800 s become 12, the refill time moves
// on 720 s, and 80 s count towards the next heart.
bool ArchiveLifeHeart::_RecalculateHeartCount() {
    const engine::DateTime now = ArchiveClock::UtcNow();
    // A stock above the maximum is not trimmed. Moving the time to now keeps a full stock from
    // banking refill time, and counts as a change to save.
    if (_remainedHeart >= MAX_HEART_COUNT) {
        _lastHeartRefilled = now;
        return true;
    }
    double elapsed = now.secondsSince(_lastHeartRefilled);
    if (elapsed < REFILL_PERIOD) return false;
    int refilled = 0;
    while (elapsed >= REFILL_PERIOD) {
        _lastHeartRefilled = _lastHeartRefilled.addSeconds(REFILL_PERIOD);
        ++refilled;
        elapsed -= REFILL_PERIOD;
        // Ends the loop once full, however long the absence was.
        if (_remainedHeart + refilled >= MAX_HEART_COUNT) break;
    }
    _remainedHeart += refilled;
    if (_remainedHeart >= MAX_HEART_COUNT) {
        _remainedHeart = MAX_HEART_COUNT;
        _lastHeartRefilled = now;
    }
    return true;
}

void ArchiveLifeHeart::_RecalculateAndSave() {
    if (_RecalculateHeartCount()) Save();
}

void ArchiveLifeHeart::AddRemainedHeart(int count, bool updateLastRefillTime) {
    if (count <= 0) return;
    _remainedHeart += count;
    if (updateLastRefillTime) _lastHeartRefilled = ArchiveClock::UtcNow();
    Save();
}

// Without a recalculation, a period already over reads as 0 until the heart is credited.
double ArchiveLifeHeart::GetRemainedSecondsToNextRefill(bool forceRecalculate) {
    if (forceRecalculate) _RecalculateAndSave();
    return std::max(0.0, REFILL_PERIOD - ArchiveClock::UtcNow().secondsSince(_lastHeartRefilled));
}

int ArchiveLifeHeart::GetRemainedHeartCount(bool forceRecalculate) {
    if (forceRecalculate) _RecalculateAndSave();
    return _remainedHeart;
}

// Zero ticks mean that no unlimited period was set; the end moment itself still counts.
bool ArchiveLifeHeart::IsUnlimitedMode() const {
    return _unlimitedHeartTimeTo.ticks() != 0 && ArchiveClock::UtcNow() <= _unlimitedHeartTimeTo;
}

double ArchiveLifeHeart::GetRemainedUnlimitedSeconds() const {
    if (!IsUnlimitedMode()) return 0.0;
    // The clock is read again here and may have passed the end, hence the floor of 0.
    return std::max(0.0, _unlimitedHeartTimeTo.secondsSince(ArchiveClock::UtcNow()));
}

// Not a plain query: it credits due hearts first and may save.
bool ArchiveLifeHeart::CanUseHeart(int count) {
    if (IsUnlimitedMode()) return true;
    _RecalculateAndSave();
    return _remainedHeart >= count;
}

bool ArchiveLifeHeart::ConsumeHeart(int count) {
    if (count < 0) return false;
    if (IsUnlimitedMode()) return true;
    _RecalculateAndSave();
    if (_remainedHeart < count) return false;
    // The refill period starts with the first heart spent from a full stock.
    if (_remainedHeart >= MAX_HEART_COUNT) _lastHeartRefilled = ArchiveClock::UtcNow();
    _remainedHeart -= count;
    Save();
    return true;
}

bool ArchiveLifeHeart::IsHeartFull(bool forceRecalculate) {
    if (IsUnlimitedMode()) return true;
    if (forceRecalculate) _RecalculateAndSave();
    return _remainedHeart >= MAX_HEART_COUNT;
}

// Leaves no hearts; the starting stock comes from the first-run defaults in ArchiveManager.
void ArchiveLifeHeart::_OnClear() {
    _remainedHeart = 0;
    _lastHeartRefilled = ArchiveClock::UtcNow();
    _unlimitedHeartTimeTo = engine::DateTime();
}

bool ArchiveLifeHeart::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(_remainedHeart, r.readInt32());
    r.store(_lastHeartRefilled, r.readDateTime());
    r.store(_unlimitedHeartTimeTo, r.readDateTime());
    return true;
}

bool ArchiveLifeHeart::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeInt32(_remainedHeart);
    w.writeDateTime(_lastHeartRefilled);
    w.writeDateTime(_unlimitedHeartTimeTo);
    ArchiveFields::WriteZeros(w, 3);
    return true;
}

} // namespace game
