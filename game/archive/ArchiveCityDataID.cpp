/*
 * Keeps the next free ID for each kind in a table and advances it on every allocation; the file
 * stores the table as pairs of kind and next ID.
 */
#include "game/archive/ArchiveCityDataID.h"

#include "game/archive/ArchiveFields.h"

namespace game {

std::uint64_t ArchiveCityDataID::_GetNextID(_QVIDType type, bool saveArchive) {
    const std::uint64_t* stored = _nextID.find(type);
    // The first call for a kind returns 1001 and stores 1002, and the second returns 1002.
    const std::uint64_t next = stored ? *stored : MaxDefaultID + 1;
    _nextID.set(type, next + 1);
    if (saveArchive) Save();
    return next;
}

void ArchiveCityDataID::_OnClear() {
    _nextID.clear();
}

bool ArchiveCityDataID::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // An entry takes 12 bytes: 4 for the kind and 8 for the ID.
    const int count = r.readCount(12);
    for (int i = 0; i < count && r.ok(); ++i) {
        const auto type = r.readEnum<_QVIDType>();
        // A pair cut off before its number ended is dropped.
        if (auto value = r.readUInt64(); r.ok()) _nextID.set(type, value);
    }
    return true;
}

bool ArchiveCityDataID::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_nextID.size());
    for (const auto& [type, next] : _nextID) {
        w.writeEnum(type);
        w.writeUInt64(next);
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
