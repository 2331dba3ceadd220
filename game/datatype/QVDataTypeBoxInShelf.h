/*
 * Holds the ID of a box and five reserved words, and reads and writes them in one fixed order.
 */
#pragma once

#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <cstdint>

namespace game {

// One box standing on a box shelf.
class QVDataTypeBoxInShelf {
public:
    void _OnLoad(BinaryReader& r) {
        r.store(BoxID, r.readUInt64());
        r.store(_reserved1, r.readInt32());
        r.store(_reserved2, r.readInt32());
        r.store(_reserved3, r.readInt32());
        r.store(_reserved4, r.readInt32());
        r.store(_reserved5, r.readInt32());
    }
    void _OnSave(BinaryWriter& w) const {
        w.writeUInt64(BoxID);
        // The list order is the saved order and must stay the same as in _OnLoad. The words are
        // copied here, which is fine for writing but would not work for loading.
        for (std::int32_t word : {_reserved1, _reserved2, _reserved3, _reserved4, _reserved5})
            w.writeInt32(word);
    }

    std::uint64_t BoxID = 0;
    std::int32_t _reserved1 = 0;
    std::int32_t _reserved2 = 0;
    std::int32_t _reserved3 = 0;
    std::int32_t _reserved4 = 0;
    std::int32_t _reserved5 = 0;
};

} // namespace game
