/*
 * Turns a built navigation mesh's layers into one flat byte buffer and back, and names the file
 * for a build key. Encoding appends each field low byte first and seals the buffer with a sum over
 * what came before. Decoding verifies that seal before it reads a field, then walks the body with
 * a bounds-checked cursor. A failed decode leaves the layer list empty and a reason in the error
 * string.
 */
#include "engine/navigation/StoredNavMesh.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

constexpr std::uint8_t kMagic[4] = {'P', 'N', 'A', 'V'};

// Low byte first by shifting, so the host's byte order plays no part: value 0x0102 with count 4
// appends 02 01 00 00. Bits above the count are dropped.
void putBytes(std::vector<std::uint8_t>& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

// FNV-1a over little-endian 64-bit words, then the bytes left over: a file of some hundred kilobytes is
// summed in a fraction of a frame.
std::uint64_t StoredNavMesh::checksum(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t sum = 14695981039346656037ull;
    std::size_t at = 0;
    // Twenty bytes give two words and then four single bytes; empty input returns the starting sum
    // unchanged.
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        for (int i = 0; i < 8; ++i)
            word |= static_cast<std::uint64_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
        sum = (sum ^ word) * kPrime;
    }
    for (; at < bytes.size(); ++at)
        sum = (sum ^ bytes[at]) * kPrime;
    return sum;
}

namespace {

// Reads little-endian values off the front of the bytes; every read fails once one ran past the end.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool take(std::uint64_t& value, int count) {
        if (!has(static_cast<std::size_t>(count))) return false;
        value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint64_t>(m_bytes[m_at + static_cast<std::size_t>(i)]) << (8 * i);
        m_at += static_cast<std::size_t>(count);
        return true;
    }
    bool take(std::size_t size, NavMeshLayerBytes& out) {
        if (!has(size)) return false;
        out.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                   m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + size));
        m_at += size;
        return true;
    }
    // m_at stays at or below the size, so the subtraction cannot wrap, whereas m_at + size could
    // for a huge size.
    bool has(std::size_t size) const { return size <= m_bytes.size() - m_at; }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

} // namespace

// Two layers of 10 and 20 bytes make 20 bytes of preamble, 14 + 24 of layers and 8 of checksum:
// 66.
std::vector<std::uint8_t> StoredNavMesh::encode(std::uint64_t key, const std::vector<NavMeshLayerBytes>& layers) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    putBytes(out, kFormat, 4);
    putBytes(out, key, 8);
    putBytes(out, layers.size(), 4);
    for (const NavMeshLayerBytes& layer : layers) {
        putBytes(out, layer.size(), 4);
        out.insert(out.end(), layer.begin(), layer.end());
    }
    // The sum is computed before putBytes appends, so it does not cover itself.
    putBytes(out, checksum(out), 8);
    return out;
}

bool StoredNavMesh::decode(std::span<const std::uint8_t> bytes, std::uint64_t key,
                           std::vector<NavMeshLayerBytes>& layers, std::string& error) {
    layers.clear();
    constexpr std::size_t kChecksumSize = 8;
    // At least 12 bytes must be there, or the magic comparison and the first/last splits below
    // would reach outside the span.
    if (bytes.size() < sizeof(kMagic) + kChecksumSize || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        error = "not a stored navigation mesh";
        return false;
    }
    const auto body = bytes.first(bytes.size() - kChecksumSize);
    ByteCursor tail(bytes.last(kChecksumSize));
    std::uint64_t sealed = 0;
    // Checked ahead of the fields, so a flipped bit in the key is reported as damage and not as
    // other content.
    if (!tail.take(sealed, 8) || sealed != checksum(body)) {
        error = "the stored navigation mesh is damaged (checksum)";
        return false;
    }
    ByteCursor in(body.subspan(sizeof(kMagic)));
    std::uint64_t format = 0;
    std::uint64_t storedKey = 0;
    std::uint64_t count = 0;
    if (!in.take(format, 4) || format != kFormat) {
        error = "the stored navigation mesh has an unknown format";
        return false;
    }
    if (!in.take(storedKey, 8) || storedKey != key) {
        error = "the stored navigation mesh was built from other content";
        return false;
    }
    // Bounding the count before the resize keeps a bad number from asking for a huge allocation.
    if (!in.take(count, 4) || count > kMaxLayers) {
        error = "the stored navigation mesh holds too many layers";
        return false;
    }
    layers.resize(static_cast<std::size_t>(count));
    for (NavMeshLayerBytes& layer : layers) {
        std::uint64_t size = 0;
        // The size is tested before it is used to copy. An empty layer passes here and is refused
        // by TiledNavMesh::load, being shorter than a header.
        if (!in.take(size, 4) || size > kMaxLayerSize || !in.take(static_cast<std::size_t>(size), layer)) {
            layers.clear();
            error = "the stored navigation mesh has a layer cut short or oversized";
            return false;
        }
    }
    if (!in.atEnd()) {
        layers.clear();
        error = "the stored navigation mesh has bytes after its last layer";
        return false;
    }
    return true;
}

std::string StoredNavMesh::fileName(std::uint64_t key) {
    // Sixteen digits, eight characters of suffix and the terminator take 25 of the 32; key 255
    // gives 00000000000000ff.navmesh.
    char name[32];
    std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(key));
    return name;
}

} // namespace engine
