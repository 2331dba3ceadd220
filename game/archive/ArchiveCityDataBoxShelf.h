#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVDataTypeBoxInShelf.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Which stock box lies in which slot of each box shelf. A shelf with an entry holds at least one slot.
class ArchiveCityDataBoxShelf : public FileArchiveBase {
public:
    using SlotTable = engine::OrderedDictionary<std::int32_t, QVDataTypeBoxInShelf>;

    static constexpr std::int32_t Signature = 0x1000CB3D;

    // The stored slot table of a shelf; null when the shelf has no entry.
    SlotTable* GetAllBoxesInShelf(std::uint64_t storageContainerID) {
        return _boxInShelf.find(storageContainerID);
    }
    // Puts the box in the slot, replacing whatever box it held.
    bool AddBoxInShelf(std::uint64_t storageContainerID, int storageIndex, std::uint64_t boxID,
                       bool updateArchive);
    // Empties one slot (the box ID is not compared); a shelf left without slots loses its entry.
    bool TryToRemoveBoxFromShelf(std::uint64_t boxShelfID, int storageIndex, std::uint64_t boxID,
                                 bool updateArchive);
    // Empties the slot that holds the box; when several shelves hold it, the last of them.
    bool TryToRemoveBoxFromShelf(std::uint64_t boxID, bool updateArchive);

protected:
    void _OnClear() override { _boxInShelf.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::uint64_t, SlotTable> _boxInShelf;
};

} // namespace game
