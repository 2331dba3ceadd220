#pragma once

#include "engine/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Little-endian reader over the bytes of a save file. It never reads past its end and never throws: the
// first read that cannot be satisfied marks the reader failed, and from then on every read yields zero or
// empty values. Loaders read on and test `ok()` once; the file base treats a failed reader as a damaged file.
class BinaryReader {
public:
    // Deep enough for every nested record the game writes, shallow enough that a damaged file cannot
    // exhaust the stack.
    static constexpr int MaxNestingDepth = 16;

    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::int32_t readInt32();
    std::int64_t readInt64();
    std::uint64_t readUInt64();
    // No writer of the game stores a NaN or an infinity, and one would poison every sum, comparison and
    // cast it reaches: such a value reads as 0.
    float readFloat();
    double readDouble();
    // Any non-zero byte reads as true.
    bool readBool();
    // A 7-bit variable-length byte count, then that many UTF-8 bytes.
    std::string readString();
    // Ticks in bits 0-61, the kind in bits 62-63.
    engine::DateTime readDateTime();

    template <typename E> E readEnum() { return static_cast<E>(readInt32()); }

    // Stores a value just read into a field, but only while the reader is sound: once the data has ended,
    // the fields not yet read keep their cleared values. Loaders store each field as soon as it is read, so
    // a damaged file still leaves everything before the damage.
    template <typename Field, typename Value> void store(Field& field, Value&& value) {
        if (ok()) field = std::forward<Value>(value);
    }

    // The int32 entry count of a list or table. A count of zero or below reads no entries. A count larger
    // than the entries the remaining bytes can hold, at `minBytesPerEntry` (the smallest record the list
    // can hold) each, fails the reader and reads as zero: the load stops at that count, keeping what was
    // read before it, and no loop runs (or reserves) by an untrusted count.
    int readCount(std::size_t minBytesPerEntry);
    // Records the offset of every count read from here on, so a file's lists can be located.
    void traceCounts(std::vector<std::size_t>* offsets) { m_countTrace = offsets; }

    // Bounds the nesting of recursive records; returns false (and fails the reader) when too deep.
    bool enterNested();
    void leaveNested() { --m_depth; }

    bool ok() const { return !m_failed; }
    void fail() { m_failed = true; }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

private:
    bool take(void* out, std::size_t count);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::vector<std::size_t>* m_countTrace = nullptr;
    int m_depth = 0;
    bool m_failed = false;
};

// Scope of one nested record on a reader.
class NestedRead {
public:
    explicit NestedRead(BinaryReader& reader) : m_reader(reader), m_entered(reader.enterNested()) {}
    ~NestedRead() {
        if (m_entered) m_reader.leaveNested();
    }
    NestedRead(const NestedRead&) = delete;
    NestedRead& operator=(const NestedRead&) = delete;

    explicit operator bool() const { return m_entered; }

private:
    BinaryReader& m_reader;
    bool m_entered;
};

} // namespace game
