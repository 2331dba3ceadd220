#pragma once

#include <cstdint>

namespace engine {

class Log;

// The run's one random stream. A pinned seed (tests, the host's --seed) fixes the stream for the whole run;
// game code asking to reseed is then ignored, so a run with the same seed and input is the same run.
class Random {
public:
    explicit Random(Log* log = nullptr) : m_log(log) { seedState(0x5eed1234u); }

    void pinSeed(std::uint32_t seed);
    bool pinned() const { return m_pinned; }
    // Reseed from game code; a no-op (logged once) when the seed is pinned.
    void reseed(std::uint32_t seed);

    // In [0, 1], both ends included.
    float value();
    // In [min, max): the maximum is excluded; returns min when max <= min.
    int range(int min, int max);
    // In [min, max], both ends included.
    float range(float min, float max);
    std::uint32_t nextUInt();
    // How many values the stream has given since the engine began (every draw goes through nextUInt once).
    std::uint64_t draws() const { return m_draws; }

private:
    void seedState(std::uint32_t seed);

    Log* m_log;
    std::uint32_t m_s[4]{};
    std::uint64_t m_draws = 0;
    bool m_pinned = false;
    bool m_warnedReseed = false;
};

} // namespace engine
