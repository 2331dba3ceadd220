#pragma once

#include <cstdint>

namespace game {

// The value-scrambling helpers of the save-file bases. No file format uses them (every field is stored in
// the clear); they are kept so a later format can hide a value without a new base. The 32-bit pair adds the
// first key and then mixes in the second by exclusive-or, in unsigned arithmetic so that no value overflows;
// the 64-bit pair leaves its value as it is.
struct ArchiveScramble {
    static constexpr std::int32_t DefaultIntKey1 = 0x2B7E1516;
    static constexpr std::int32_t DefaultIntKey2 = 0x28AED2A6;
    static constexpr std::int64_t DefaultLongKey1 = 0x3243F6A8885A308D;
    static constexpr std::int64_t DefaultLongKey2 = 0x13198A2E03707344;

    static std::int32_t Encode(std::int32_t value, std::int32_t key1, std::int32_t key2) {
        const std::uint32_t sum = static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(key1);
        return static_cast<std::int32_t>(sum ^ static_cast<std::uint32_t>(key2));
    }
    static std::int32_t Decode(std::int32_t value, std::int32_t key1, std::int32_t key2) {
        const std::uint32_t mixed = static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(key2);
        return static_cast<std::int32_t>(mixed - static_cast<std::uint32_t>(key1));
    }
};

// The keys of one save-file object and its scrambling of values with them, shared by both save-file bases.
class ArchiveScrambleKeys {
protected:
    std::int32_t _Encode(std::int32_t value) const {
        return ArchiveScramble::Encode(value, intEncodeKey1, intEncodeKey2);
    }
    std::int32_t _Decode(std::int32_t value) const {
        return ArchiveScramble::Decode(value, intEncodeKey1, intEncodeKey2);
    }
    std::int64_t _Encode(std::int64_t value) const { return value; }
    std::int64_t _Decode(std::int64_t value) const { return value; }

    std::int32_t intEncodeKey1 = ArchiveScramble::DefaultIntKey1;
    std::int32_t intEncodeKey2 = ArchiveScramble::DefaultIntKey2;
    std::int64_t longEncodeKey1 = ArchiveScramble::DefaultLongKey1;
    std::int64_t longEncodeKey2 = ArchiveScramble::DefaultLongKey2;
};

} // namespace game
