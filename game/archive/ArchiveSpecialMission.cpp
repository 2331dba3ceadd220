/*
 * Stores the index of the time-attack level to play and a play count for each virtual level.
 * Loading reads the index before the table because saving writes them in that order.
 */
#include "game/archive/ArchiveSpecialMission.h"

#include "game/archive/ArchiveFields.h"

namespace game {

int ArchiveSpecialMission::SpecialMissionTimeAttackGetPlayCount(int virtualLefelIndex) const {
    // The table is const in this method, so asking about an unplayed level cannot add an entry for
    // it.
    return ArchiveFields::CountOf(_specialMissionPlayCount, virtualLefelIndex);
}

void ArchiveSpecialMission::_OnClear() {
    SpecialMissionTimeAttackLevelIndexToPlay = 0;
    _specialMissionPlayCount.clear();
}

bool ArchiveSpecialMission::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(SpecialMissionTimeAttackLevelIndexToPlay, r.readInt32());
    ArchiveFields::ReadIntTable(r, _specialMissionPlayCount);
    return true;
}

bool ArchiveSpecialMission::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeInt32(SpecialMissionTimeAttackLevelIndexToPlay);
    ArchiveFields::WriteIntTable(w, _specialMissionPlayCount);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
