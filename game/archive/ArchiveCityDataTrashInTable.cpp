/*
 * Holds the leftovers in nested tables, first by table ID and then by chair index, with a shared
 * record at the end. Lookups give null for a missing level instead of creating it; in play,
 * storing a record is what creates the table entry. The removers report whether something was
 * there and save only in that case. The file mirrors the nesting, with a count ahead of the chairs
 * and of the menus, so reading and writing must stay in step.
 */
#include "game/archive/ArchiveCityDataTrashInTable.h"

#include "game/archive/ArchiveFields.h"

namespace game {

namespace {

// Chair key, table ID, chair index, an empty menu list, the tip and three reserved words.
constexpr std::size_t kChairBytes = 4 + 8 + 4 + 4 + 4 + 12;

} // namespace

ArchiveCityDataTrashInTable::ArchiveCityDataTrashData*
ArchiveCityDataTrashInTable::TrashDataOfChair(std::uint64_t tableID, int chairIndex) {
    ChairTable* chairs = _trashes.find(tableID);
    if (!chairs) return nullptr;
    TrashData* data = chairs->find(chairIndex);
    return data ? data->get() : nullptr;
}

bool ArchiveCityDataTrashInTable::HasTrashInTable(std::uint64_t tableID) const {
    const ChairTable* chairs = _trashes.find(tableID);
    return chairs && !chairs->empty();
}

void ArchiveCityDataTrashInTable::SetTrashInfo(std::uint64_t tableID, int chairIndex, TrashData data,
                                               bool updateArchive) {
    // The pointer is moved in and the record is not copied, so a caller that kept its own shared
    // pointer still edits what the next save writes.
    _trashes[tableID].set(chairIndex, std::move(data));
    if (updateArchive) Save();
}

bool ArchiveCityDataTrashInTable::RemoveTrashOfChair(std::uint64_t tableID, int chairIndex,
                                                     bool updateArchive) {
    ChairTable* chairs = _trashes.find(tableID);
    if (!chairs || !chairs->remove(chairIndex)) return false;
    // Dropping the table along with its last chair makes TrashesDataOfTable return null again for
    // a table emptied this way.
    if (chairs->empty()) _trashes.remove(tableID);
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataTrashInTable::RemoveTrashesOfTable(std::uint64_t tableID, bool updateArchive) {
    if (!_trashes.remove(tableID)) return false;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataTrashInTable::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // The smallest table entry is 12 bytes: an 8-byte ID and a 4-byte chair count of zero.
    const int tableCount = r.readCount(12);
    for (int t = 0; t < tableCount && r.ok(); ++t) {
        const std::uint64_t tableID = r.readUInt64();
        ChairTable chairs;
        const int chairCount = r.readCount(kChairBytes);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int c = 0; c < chairCount && r.ok(); ++c) {
            const std::int32_t chairIndex = r.readInt32();
            auto data = std::make_shared<ArchiveCityDataTrashData>();
            r.store(data->TableID, r.readUInt64());
            r.store(data->ChairIndex, r.readInt32());
            const int menuCount = r.readCount(4);
            for (int m = 0; m < menuCount && r.ok(); ++m)
                if (auto value = r.readEnum<QVMenuType>(); r.ok()) data->Trashes.push_back(value);
            r.store(data->CashTip, r.readFloat());
            r.store(data->_reserved1, r.readInt32());
            r.store(data->_reserved2, r.readInt32());
            r.store(data->_reserved3, r.readInt32());
            // This leaves only the chair loop: if the third chair is cut short, the first two are
            // still stored under the table below, and then the outer loop ends.
            if (!r.ok()) break;
            chairs.set(chairIndex, std::move(data));
        }
        // A table stored without chairs is kept, as it was written.
        _trashes.set(tableID, std::move(chairs));
    }
    return true;
}

bool ArchiveCityDataTrashInTable::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_trashes.size());
    for (const auto& [tableID, chairs] : _trashes) {
        w.writeUInt64(tableID);
        w.writeCount(chairs.size());
        for (const auto& [chairIndex, stored] : chairs) {
            // A null record is written as an empty one, because the chair count already written
            // promises an entry here. After a reload it is a real record with table ID 0.
            const ArchiveCityDataTrashData empty;
            const ArchiveCityDataTrashData& data = stored ? *stored : empty;
            w.writeInt32(chairIndex);
            w.writeUInt64(data.TableID);
            w.writeInt32(data.ChairIndex);
            w.writeCount(data.Trashes.size());
            for (QVMenuType menu : data.Trashes)
                w.writeEnum(menu);
            w.writeFloat(data.CashTip);
            w.writeInt32(data._reserved1);
            w.writeInt32(data._reserved2);
            w.writeInt32(data._reserved3);
        }
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
