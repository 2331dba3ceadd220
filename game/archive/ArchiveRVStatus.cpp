/*
 * Keeps two next-reward times and the stamp of the last daily reset, all in UTC. Clearing, which
 * construction also does, sets all three to one and the same moment, and leaves MapType as it is.
 */
#include "game/archive/ArchiveRVStatus.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

ArchiveRVStatus::ArchiveRVStatus() {
    _OnClear();
}

void ArchiveRVStatus::_RecalculateDatePerDay() {
    const engine::DateTime now = ArchiveClock::UtcNow();
    // Calendar dates are compared, not elapsed hours: going from 23:59 to 00:01 moves the stamp,
    // while 00:01 to 23:59 on one date does not.
    if (now.date() != _resetDateForDay.date()) _resetDateForDay = now;
}

void ArchiveRVStatus::_OnClear() {
    const engine::DateTime now = ArchiveClock::UtcNow();
    NextRewardGoldInShop = now;
    NextRewardCoinInShop = now;
    _resetDateForDay = now;
}

bool ArchiveRVStatus::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(NextRewardGoldInShop, r.readDateTime());
    r.store(NextRewardCoinInShop, r.readDateTime());
    r.store(_resetDateForDay, r.readDateTime());
    return true;
}

bool ArchiveRVStatus::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeDateTime(NextRewardGoldInShop);
    w.writeDateTime(NextRewardCoinInShop);
    w.writeDateTime(_resetDateForDay);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
