/*
 * Saves and restores a group's slot-to-ID pairs between the base record and the reserved words, in
 * the same order both ways.
 */
#include "game/datatype/QVArchiveTypeGroupObjects.h"

namespace game {

bool QVArchiveTypeGroupObjects::OnLoad(BinaryReader& r) {
    QVArchiveTypeObjectDataBase::OnLoad(r);
    const int count = r.readCount(sizeof(std::int32_t) + sizeof(std::uint64_t));
    for (int i = 0; i < count && r.ok(); ++i) {
        const std::int32_t slot = r.readInt32();
        // Checking after both reads keeps a pair that was cut off halfway out of the dictionary.
        if (auto value = r.readUInt64(); r.ok()) _groupObjectsIDs.set(slot, value);
    }
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVArchiveTypeGroupObjects::OnSave(BinaryWriter& w) {
    QVArchiveTypeObjectDataBase::OnSave(w);
    w.writeCount(_groupObjectsIDs.size());
    for (const auto& [slot, id] : _groupObjectsIDs) {
        w.writeInt32(slot);
        w.writeUInt64(id);
    }
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

std::uint64_t QVArchiveTypeGroupObjects::GetObjectIDAtIndex(int index) const {
    const std::uint64_t* id = _groupObjectsIDs.find(index);
    // A slot explicitly set to 0 gives the same answer as an absent one.
    return id ? *id : 0;
}

} // namespace game
