/*
 * Turns values into the bytes of a save file by appending them to one growing buffer, with strings
 * and dates packed in forms of their own.
 */
#include "game/framework/archivebase/BinaryWriter.h"

#include <bit>
#include <cstring>

namespace game {

static_assert(std::endian::native == std::endian::little,
              "save files are written by copying little-endian bytes");

void BinaryWriter::append(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + count);
}

void BinaryWriter::writeString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per byte, lowest first, and the high bit marks that more follow: length
    // 300 becomes 0xAC, 0x02. An empty text is the single byte 0.
    while (length >= 0x80) {
        m_bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(length));
    append(text.data(), text.size());
}

void BinaryWriter::writeDateTime(const engine::DateTime& time) {
    if (time.ticks() == 0) {
        writeInt64(0);
        return;
    }
    const auto kindBits = static_cast<std::uint64_t>(time.kind()) & 3u;
    // The ticks must fit in 62 bits, or the OR would mix them into the kind.
    writeInt64(static_cast<std::int64_t>(static_cast<std::uint64_t>(time.ticks()) | (kindBits << 62)));
}

} // namespace game
