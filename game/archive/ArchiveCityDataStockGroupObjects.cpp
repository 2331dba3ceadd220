/*
 * Keeps group records by ID and beside them a reverse index from member to group, so that finding
 * a member's group needs no walk over the groups. Adding a group and loading the file both feed
 * the index through _AddCacheData. Only the groups are written; loading derives the index from
 * them again.
 */
#include "game/archive/ArchiveCityDataStockGroupObjects.h"

#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveRecordTables.h"

namespace game {

QVArchiveTypeGroupObjects* ArchiveCityDataStockGroupObjects::GroupObjectOf(std::uint64_t id) {
    Group* group = _retainedGroupObjects.find(id);
    return group ? group->get() : nullptr;
}

std::uint64_t ArchiveCityDataStockGroupObjects::GetParentGroupObjectIDOf(std::uint64_t objectID) const {
    const std::uint64_t* parent = _parentObjectIDCache.find(objectID);
    return parent ? *parent : 0;
}

bool ArchiveCityDataStockGroupObjects::GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const {
    const Group* group = _retainedGroupObjects.find(stockID);
    return ArchiveRecordTables::GetTransformValue(group ? group->get() : nullptr, tv);
}

bool ArchiveCityDataStockGroupObjects::AddGroupObject(Group data, bool updateArchive) {
    if (!data || _retainedGroupObjects.contains(data->ID)) return false;
    return AddOrUpdateGroupObjects(std::move(data), updateArchive);
}

bool ArchiveCityDataStockGroupObjects::AddOrUpdateGroupObjects(Group data, bool updateArchive) {
    if (!data) return false;
    const std::uint64_t id = data->ID;
    // Has to come before the move below: afterwards data is empty, _AddCacheData would get null
    // and no member would be indexed.
    _AddCacheData(id, data.get());
    _retainedGroupObjects.set(id, std::move(data));
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockGroupObjects::SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv,
                                                         bool updateArchive) {
    if (!ArchiveRecordTables::SetTransformValue(GroupObjectOf(stockID), tv)) return false;
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataStockGroupObjects::_AddCacheData(std::uint64_t parentID,
                                                     const QVArchiveTypeGroupObjects* childData) {
    // Group ID 0 is not indexed because 0 is the answer for a member without a group.
    if (parentID == 0 || !childData) return;
    const int count = childData->GetObjectsCount();
    for (int slot = 0; slot < count; ++slot) {
        const std::uint64_t member = childData->GetObjectIDAtIndex(slot);
        // A 0 in a slot is passed over: group 10 with slots 5, 0, 6 yields 5 to 10 and 6 to 10. A
        // member found in two groups ends up with the one handled last.
        if (member != 0) _parentObjectIDCache.set(member, parentID);
    }
}

void ArchiveCityDataStockGroupObjects::_OnClear() {
    _retainedGroupObjects.clear();
    // Left in place, the index would go on naming groups that are gone.
    _parentObjectIDCache.clear();
}

bool ArchiveCityDataStockGroupObjects::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveRecordTables::Read(r, _retainedGroupObjects, QVArchiveTypeObjectDataBase::SavedSize);
    for (const auto& [id, group] : _retainedGroupObjects)
        _AddCacheData(id, group.get());
    return true;
}

bool ArchiveCityDataStockGroupObjects::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveRecordTables::Write(w, _retainedGroupObjects);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
