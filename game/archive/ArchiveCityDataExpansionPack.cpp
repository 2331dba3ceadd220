/*
 * Records owned packs as the keys of one ordered table and stores that table behind a signature
 * and version header. Load and save handle the fields in the same order, so a change to one needs
 * the same change in the other.
 */
#include "game/archive/ArchiveCityDataExpansionPack.h"

#include "game/archive/ArchiveFields.h"

namespace game {

void ArchiveCityDataExpansionPack::PurchaseExpansionPack(QVOrderAppServiceType type, bool updateArchive) {
    // A value read from a file stays as it was.
    if (!_retainedPack.contains(type)) _retainedPack.set(type, 0);
    if (updateArchive) Save();
}

bool ArchiveCityDataExpansionPack::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveFields::ReadIntTable(r, _retainedPack);
    return true;
}

bool ArchiveCityDataExpansionPack::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteIntTable(w, _retainedPack);
    // The load stops after the table and leaves these three trailing zeros unread.
    ArchiveFields::WriteZeros(w, 3);
    return true;
}

} // namespace game
