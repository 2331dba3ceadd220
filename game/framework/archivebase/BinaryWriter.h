#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// Little-endian writer that collects a whole save file in memory, so the file can be replaced in one step.
class BinaryWriter {
public:
    void writeInt32(std::int32_t value) { append(&value, sizeof value); }
    void writeInt64(std::int64_t value) { append(&value, sizeof value); }
    void writeUInt64(std::uint64_t value) { append(&value, sizeof value); }
    void writeFloat(float value) { append(&value, sizeof value); }
    void writeDouble(double value) { append(&value, sizeof value); }
    void writeBool(bool value) { m_bytes.push_back(value ? 1 : 0); }
    // A 7-bit variable-length byte count, then the UTF-8 bytes.
    void writeString(std::string_view text);
    // Ticks in bits 0-61, the kind in bits 62-63 (UTC 1); the zero time is written as 0.
    void writeDateTime(const engine::DateTime& time);
    // Collection sizes are written as int32 counts.
    void writeCount(std::size_t count) { writeInt32(static_cast<std::int32_t>(count)); }

    template <typename E> void writeEnum(E value) { writeInt32(static_cast<std::int32_t>(value)); }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    void append(const void* data, std::size_t count);

    std::vector<std::uint8_t> m_bytes;
};

} // namespace game
