#include "game/framework/archivebase/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace game {

static_assert(std::endian::native == std::endian::little,
              "save files are read by copying little-endian bytes");

bool BinaryReader::take(void* out, std::size_t count) {
    if (m_failed || remaining() < count) {
        m_failed = true;
        std::memset(out, 0, count);
        return false;
    }
    std::memcpy(out, m_bytes.data() + m_position, count);
    m_position += count;
    return true;
}

std::int32_t BinaryReader::readInt32() {
    std::int32_t value;
    take(&value, sizeof value);
    return value;
}

std::int64_t BinaryReader::readInt64() {
    std::int64_t value;
    take(&value, sizeof value);
    return value;
}

std::uint64_t BinaryReader::readUInt64() {
    std::uint64_t value;
    take(&value, sizeof value);
    return value;
}

float BinaryReader::readFloat() {
    float value;
    take(&value, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

double BinaryReader::readDouble() {
    double value;
    take(&value, sizeof value);
    return std::isfinite(value) ? value : 0.0;
}

bool BinaryReader::readBool() {
    std::uint8_t value;
    take(&value, sizeof value);
    return value != 0;
}

std::string BinaryReader::readString() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t byte;
        if (!take(&byte, 1)) return {};
        // The fifth byte may carry only the top four bits of a 32-bit count.
        if (shift == 28 && byte > 0x0F) {
            fail();
            return {};
        }
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    if (length > 0x7FFFFFFFu || length > remaining()) {
        fail();
        return {};
    }
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_position), length);
    m_position += length;
    return text;
}

engine::DateTime BinaryReader::readDateTime() {
    const auto raw = static_cast<std::uint64_t>(readInt64());
    const std::int64_t ticks = static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
    if (ticks > engine::DateTime::MaxTicks) {
        fail();
        return {};
    }
    // The kind is kept as stored, also the value 3 that no writer of the game produces, so it saves back
    // unchanged.
    return engine::DateTime(ticks, static_cast<engine::DateTimeKind>(raw >> 62));
}

int BinaryReader::readCount(std::size_t minBytesPerEntry) {
    const std::size_t at = m_position;
    const std::int32_t count = readInt32();
    if (!ok()) return 0;
    if (m_countTrace) m_countTrace->push_back(at);
    if (count <= 0) return 0;
    // More entries than the remaining bytes can hold means the count itself is damaged: the load fails
    // here, so nothing after it is taken for an entry.
    if (static_cast<std::size_t>(count) > remaining() / std::max<std::size_t>(minBytesPerEntry, 1)) {
        fail();
        return 0;
    }
    return count;
}

bool BinaryReader::enterNested() {
    if (m_failed || m_depth >= MaxNestingDepth) {
        m_failed = true;
        return false;
    }
    ++m_depth;
    return true;
}

} // namespace game
