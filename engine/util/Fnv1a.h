#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The 64-bit FNV-1a hash, fed a byte at a time: stable across runs, machines and compilers, for keys and
// checksums written to files.
class Fnv1a {
public:
    void add(std::uint8_t byte) {
        m_value ^= byte;
        m_value *= kPrime;
    }
    void add(const std::uint8_t* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            add(bytes[i]);
    }
    std::uint64_t value() const { return m_value; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t m_value = kOffset;
};

} // namespace engine
