/*
 * Maps a shelf ID to a table of slot index and box, and stores that nesting as a count followed by
 * its entries at both levels. Adding creates the shelf entry on demand, while removing and loading
 * drop a shelf left without slots. The removal by box ID only searches, then hands the shelf and
 * slot it found to the removal by slot.
 */
#include "game/archive/ArchiveCityDataBoxShelf.h"

#include "game/archive/ArchiveFields.h"

namespace game {

namespace {

// One slot takes 32 bytes in the file: a 4-byte index and 28 bytes of box.
constexpr std::size_t kSlotBytes = 4 + 28;

} // namespace

bool ArchiveCityDataBoxShelf::AddBoxInShelf(std::uint64_t storageContainerID, int storageIndex,
                                            std::uint64_t boxID, bool updateArchive) {
    _boxInShelf[storageContainerID][storageIndex].BoxID = boxID;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataBoxShelf::TryToRemoveBoxFromShelf(std::uint64_t boxShelfID, int storageIndex,
                                                      std::uint64_t /*boxID*/, bool updateArchive) {
    SlotTable* slots = _boxInShelf.find(boxShelfID);
    if (!slots) return false;
    const bool removed = slots->remove(storageIndex);
    if (!slots->empty()) {
        if (removed && updateArchive) Save();
    } else {
        // slots points into the entry removed here and must not be used afterwards.
        _boxInShelf.remove(boxShelfID);
        if (updateArchive) Save();
    }
    return true;
}

bool ArchiveCityDataBoxShelf::TryToRemoveBoxFromShelf(std::uint64_t boxID, bool updateArchive) {
    if (_boxInShelf.empty()) return false;
    std::uint64_t foundShelf = 0;
    int foundSlot = -1;
    for (const auto& [shelfID, slots] : _boxInShelf) {
        for (const auto& [slotIndex, box] : slots) {
            if (box.BoxID != boxID) continue;
            foundShelf = shelfID;
            foundSlot = slotIndex;
            // Leaves the inner loop only, so a match on a later shelf replaces this one.
            break;
        }
    }
    // Shelf ID 0 doubles as the not-found mark, so this search does not report a box stored under
    // it.
    if (foundShelf == 0 || foundSlot < 0) return false;
    return TryToRemoveBoxFromShelf(foundShelf, foundSlot, 0, updateArchive);
}

bool ArchiveCityDataBoxShelf::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // A shelf takes at least 12 bytes: 8 for its ID and 4 for the slot count.
    const int shelfCount = r.readCount(12);
    for (int s = 0; s < shelfCount && r.ok(); ++s) {
        const std::uint64_t shelfID = r.readUInt64();
        SlotTable slots;
        const int slotCount = r.readCount(kSlotBytes);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int i = 0; i < slotCount && r.ok(); ++i) {
            const std::int32_t slotIndex = r.readInt32();
            QVDataTypeBoxInShelf box;
            box._OnLoad(r);
            if (!r.ok()) break;
            slots.set(slotIndex, box);
        }
        if (!slots.empty()) _boxInShelf.set(shelfID, std::move(slots));
    }
    return true;
}

bool ArchiveCityDataBoxShelf::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_boxInShelf.size());
    for (const auto& [shelfID, slots] : _boxInShelf) {
        w.writeUInt64(shelfID);
        w.writeCount(slots.size());
        for (const auto& [slotIndex, box] : slots) {
            w.writeInt32(slotIndex);
            box._OnSave(w);
        }
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
