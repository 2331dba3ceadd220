#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>
#include <vector>

namespace game {

// What customers who ate in the store left at the chairs of the dining tables: the kinds of menu on the
// trash tray and the cash tip.
class ArchiveCityDataTrashInTable : public FileArchiveBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static constexpr std::int32_t Signature = 0x0011BED4;

    struct ArchiveCityDataTrashData {
        std::uint64_t TableID = 0;
        std::int32_t ChairIndex = 0;
        std::vector<QVMenuType> Trashes;
        float CashTip = 0.0f;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
    };
    using TrashData = std::shared_ptr<ArchiveCityDataTrashData>;
    using ChairTable = engine::OrderedDictionary<std::int32_t, TrashData>;
    using TableTable = engine::OrderedDictionary<std::uint64_t, ChairTable>;

    TableTable& GetAllTrashes() { return _trashes; }
    // The stored chair table of a table; null when the table has no entry.
    ChairTable* TrashesDataOfTable(std::uint64_t tableID) { return _trashes.find(tableID); }
    // The stored record of one chair; null when absent.
    ArchiveCityDataTrashData* TrashDataOfChair(std::uint64_t tableID, int chairIndex);
    bool HasTrashInTable(std::uint64_t tableID) const;

    // Stores the record itself under the chair, replacing any record there.
    void SetTrashInfo(std::uint64_t tableID, int chairIndex, TrashData data, bool updateArchive);
    bool RemoveTrashOfChair(std::uint64_t tableID, int chairIndex, bool updateArchive);
    bool RemoveTrashesOfTable(std::uint64_t tableID, bool updateArchive);
    void RemoveTrashInfo() {}

protected:
    void _OnClear() override { _trashes.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    TableTable _trashes;
};

} // namespace game
