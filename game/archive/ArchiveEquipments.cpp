/*
 * Saves a header followed by a run of zeros, and loads by reading the header alone.
 */
#include "game/archive/ArchiveEquipments.h"

#include "game/archive/ArchiveFields.h"

namespace game {

bool ArchiveEquipments::_OnLoad(BinaryReader& r) {
    return ArchiveFields::ReadHeader(r, _signature, _version);
}

bool ArchiveEquipments::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
