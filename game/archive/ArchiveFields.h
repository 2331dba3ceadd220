#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {

// Field steps shared by the save files: the header and the count-prefixed tables of numbers and flags.
class ArchiveFields {
public:
    // Reads the signature and then the version; false at the first mismatch.
    static bool ReadHeader(BinaryReader& r, std::int32_t signature, std::int32_t version) {
        if (r.readInt32() != signature) return false;
        return r.readInt32() == version;
    }
    static void WriteHeader(BinaryWriter& w, std::int32_t signature, std::int32_t version) {
        w.writeInt32(signature);
        w.writeInt32(version);
    }
    // Counts the game adds to stop far below the top of the int32 range, so that counting on from a loaded
    // value never wraps; a negative count reads as none.
    static constexpr std::int32_t MaxCount = 1'000'000'000;
    static std::int32_t BoundedCount(std::int32_t count) { return std::clamp(count, 0, MaxCount); }

    static void WriteZeros(BinaryWriter& w, int words) {
        for (int i = 0; i < words; ++i)
            w.writeInt32(0);
    }

    // Tables keyed by an int32 or an enumeration, in their enumeration order; loading sets entries key by
    // key.
    template <typename K>
    static void ReadIntTable(BinaryReader& r, engine::OrderedDictionary<K, std::int32_t>& table) {
        const int count = r.readCount(8);
        for (int i = 0; i < count && r.ok(); ++i) {
            const K key = r.readEnum<K>();
            if (auto value = r.readInt32(); r.ok()) table.set(key, value);
        }
    }
    template <typename K>
    static void WriteIntTable(BinaryWriter& w, const engine::OrderedDictionary<K, std::int32_t>& table) {
        w.writeCount(table.size());
        for (const auto& [key, value] : table) {
            w.writeEnum(key);
            w.writeInt32(value);
        }
    }
    template <typename K>
    static void ReadFlagTable(BinaryReader& r, engine::OrderedDictionary<K, bool>& table) {
        const int count = r.readCount(5);
        for (int i = 0; i < count && r.ok(); ++i) {
            const K key = r.readEnum<K>();
            if (auto value = r.readBool(); r.ok()) table.set(key, value);
        }
    }
    template <typename K>
    static void WriteFlagTable(BinaryWriter& w, const engine::OrderedDictionary<K, bool>& table) {
        w.writeCount(table.size());
        for (const auto& [key, value] : table) {
            w.writeEnum(key);
            w.writeBool(value);
        }
    }
    static void ReadTextIntTable(BinaryReader& r,
                                 engine::OrderedDictionary<std::string, std::int32_t>& table) {
        const int count = r.readCount(5);
        for (int i = 0; i < count && r.ok(); ++i) {
            std::string key = r.readString();
            if (auto value = r.readInt32(); r.ok()) table.set(key, value);
        }
    }
    static void WriteTextIntTable(BinaryWriter& w,
                                  const engine::OrderedDictionary<std::string, std::int32_t>& table) {
        w.writeCount(table.size());
        for (const auto& [key, value] : table) {
            w.writeString(key);
            w.writeInt32(value);
        }
    }

    // A table of counts: each value read is bounded as BoundedCount bounds it.
    template <typename K>
    static void ReadCountTable(BinaryReader& r, engine::OrderedDictionary<K, std::int32_t>& table) {
        ReadIntTable(r, table);
        for (auto& entry : table)
            entry.second = BoundedCount(entry.second);
    }
    // Adds one to the count of a key (absent counts as 0), stopping at MaxCount.
    template <typename K> static void CountUp(engine::OrderedDictionary<K, std::int32_t>& table, const K& key) {
        table.set(key, std::min(CountOf(table, key) + 1, MaxCount));
    }

    // The value of a key, or 0 when absent.
    template <typename K>
    static std::int32_t CountOf(const engine::OrderedDictionary<K, std::int32_t>& table, const K& key) {
        const std::int32_t* value = table.find(key);
        return value ? *value : 0;
    }
};

} // namespace game
