#pragma once

namespace game {

// The game's shared random source over the engine's one stream. The first use in a run seeds that stream
// from the local clock; a pinned seed (tests, --seed) makes the engine ignore this, so runs repeat.
class RandomGenerator {
public:
    static RandomGenerator& Instance();

    // In [0, 1], both ends included.
    float value();
    // In [min, max): the maximum is excluded.
    int GetRange(int min, int max);
    // In [min, max], both ends included.
    float GetRange(float min, float max);
    // True with the given probability: possibility >= a draw of GetRange(0, 1).
    bool CheckPossibility(float possibility);

private:
    void SeedFromClock();

    bool _seeded = false;
};

} // namespace game
