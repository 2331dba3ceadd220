/*
 * Produces numbers with xoshiro128**, whose four state words are expanded from a 32-bit seed by
 * splitMix. The ranged and fractional draws each take one nextUInt, so adding or removing a draw
 * shifts all later results.
 */
#include "engine/platform/Random.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Advances x through the reference, so successive calls give different words.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::seedState(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = splitMix(x), b = splitMix(x);
    m_s[0] = static_cast<std::uint32_t>(a);
    m_s[1] = static_cast<std::uint32_t>(a >> 32);
    m_s[2] = static_cast<std::uint32_t>(b);
    m_s[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would stay zero under the shifts, rotations and xors of nextUInt.
    if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0) m_s[0] = 1;
}

void Random::pinSeed(std::uint32_t seed) {
    m_pinned = true;
    // Pinning again still changes the seed; only reseed is blocked.
    seedState(seed);
}

void Random::reseed(std::uint32_t seed) {
    if (m_pinned) {
        if (!m_warnedReseed && m_log)
            m_log->info("random seed is pinned; reseeding from game code is ignored");
        m_warnedReseed = true;
        return;
    }
    seedState(seed);
}

// xoshiro128**
std::uint32_t Random::nextUInt() {
    ++m_draws;
    const std::uint32_t result = rotl(m_s[1] * 5, 7) * 9;
    const std::uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 11);
    return result;
}

float Random::value() {
    // The top 24 bits fit a float exactly, and 16777215 is the largest 24-bit number, so the
    // highest draw gives exactly 1.
    return static_cast<float>(nextUInt() >> 8) / 16777215.0f;
}

int Random::range(int min, int max) {
    // An empty range takes no draw from the stream.
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by multiplying and keeping the high half: for a span of 10, a draw of
    // 2147483648 gives 5. The result stays below the span.
    const std::uint64_t pick = (static_cast<std::uint64_t>(nextUInt()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
