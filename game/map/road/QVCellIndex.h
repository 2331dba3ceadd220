/*
 * Gives a pair of 32-bit grid coordinates equality, a hash, a text form and a sign test, and makes
 * it usable as a key in the standard hashed containers. Equality and hash read the same two
 * fields, so equal cells hash alike.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// A cell of a level grid.
struct QVCellIndex {
    std::int32_t x = 0;
    std::int32_t y = 0;

    QVCellIndex() = default;
    QVCellIndex(std::int32_t posX, std::int32_t posY) : x(posX), y(posY) {}

    bool Equals(const QVCellIndex& other) const { return x == other.x && y == other.y; }
    static bool Equals(const QVCellIndex& a, const QVCellIndex& b) { return a.Equals(b); }
    friend bool operator==(const QVCellIndex& a, const QVCellIndex& b) { return a.Equals(b); }

    // y XOR (x << 16) in 32-bit arithmetic.
    std::int32_t GetHashCode() const {
        // Unsigned arithmetic keeps the shift of a negative x well defined. Cell (1,2) gives 65536
        // XOR 2 = 65538. The upper half of x is shifted out, so (0,0) and (65536,0) collide and
        // only equality separates them.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(y) ^
                                         (static_cast<std::uint32_t>(x) << 16));
    }
    static std::int32_t GetHashCode(const QVCellIndex& i) { return i.GetHashCode(); }

    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
    // Tests the signs only; the upper bounds of a grid are up to the caller.
    bool IsValid() const { return x >= 0 && y >= 0; }
};

} // namespace game

template <> struct std::hash<game::QVCellIndex> {
    std::size_t operator()(const game::QVCellIndex& i) const noexcept {
        // Going through 32-bit unsigned avoids sign extension: a code of -1 becomes 4294967295.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(i.GetHashCode()));
    }
};
