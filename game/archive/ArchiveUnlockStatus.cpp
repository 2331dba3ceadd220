/*
 * Reads and writes an archive that carries no fields of its own, so loading succeeds exactly when
 * the header is accepted.
 */
#include "game/archive/ArchiveUnlockStatus.h"

#include "game/archive/ArchiveFields.h"

namespace game {

bool ArchiveUnlockStatus::_OnLoad(BinaryReader& r) {
    return ArchiveFields::ReadHeader(r, _signature, _version);
}

bool ArchiveUnlockStatus::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
