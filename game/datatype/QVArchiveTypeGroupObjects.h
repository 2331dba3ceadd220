#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVArchiveTypeObjectDataBase.h"

namespace game {

// An object that groups other objects (such as the pizza-machine group): slot index to member object ID.
class QVArchiveTypeGroupObjects : public QVArchiveTypeObjectDataBase {
public:
    bool OnLoad(BinaryReader& r) override;
    bool OnSave(BinaryWriter& w) override;

    int GetObjectsCount() const { return static_cast<int>(_groupObjectsIDs.size()); }
    // 0 when the slot has no member.
    std::uint64_t GetObjectIDAtIndex(int index) const;
    void SetObjectIDAtIndex(int index, std::uint64_t id) { _groupObjectsIDs.set(index, id); }

    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;

private:
    engine::OrderedDictionary<std::int32_t, std::uint64_t> _groupObjectsIDs;
};

} // namespace game
