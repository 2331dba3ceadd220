#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>

namespace game {

// The placed group objects (such as the pizza-machine group) and which group holds each member.
class ArchiveCityDataStockGroupObjects : public FileArchiveBase {
public:
    using Group = std::shared_ptr<QVArchiveTypeGroupObjects>;
    using GroupTable = engine::OrderedDictionary<std::uint64_t, Group>;

    static constexpr std::int32_t Signature = 0x0011A32D;

    GroupTable& GetAllGroupObjects() { return _retainedGroupObjects; }
    int GetAllGroupObjectsCount() const { return static_cast<int>(_retainedGroupObjects.size()); }
    QVArchiveTypeGroupObjects* GroupObjectOf(std::uint64_t id);
    // The group a member belongs to; 0 when none.
    std::uint64_t GetParentGroupObjectIDOf(std::uint64_t objectID) const;
    bool GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const;

    bool AddGroupObject(Group data, bool updateArchive);
    bool AddOrUpdateGroupObjects(Group data, bool updateArchive);
    bool SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv, bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    // Caches the members held at slot indices 0 .. n - 1; entries are only added or overwritten.
    void _AddCacheData(std::uint64_t parentID, const QVArchiveTypeGroupObjects* childData);

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    GroupTable _retainedGroupObjects;
    // Not saved: member ID to group ID.
    engine::OrderedDictionary<std::uint64_t, std::uint64_t> _parentObjectIDCache;
};

} // namespace game
