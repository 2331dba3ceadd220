#pragma once

#include "game/framework/random/RandomGenerator.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// A partial shuffle by random pair swaps, from the run's one random stream.
class UtilShuffler {
public:
    // shuffleCount times: draw an index a, then an index b, and swap them when they differ. A list of fewer
    // than two elements is left alone and draws nothing; otherwise 2 x shuffleCount values are drawn.
    template <class T> static void ShuffleList(std::vector<T>* lst, int shuffleCount) {
        if (lst) ShuffleList(*lst, shuffleCount);
    }
    template <class T> static void ShuffleList(std::vector<T>& lst, int shuffleCount) {
        if (lst.size() < 2) return;
        const int count = static_cast<int>(lst.size());
        RandomGenerator& random = RandomGenerator::Instance();
        for (int i = 0; i < shuffleCount; ++i) {
            const int a = random.GetRange(0, count);
            const int b = random.GetRange(0, count);
            if (a != b) std::swap(lst[static_cast<std::size_t>(a)], lst[static_cast<std::size_t>(b)]);
        }
    }

    // startIndex, startIndex + 1, ... (elementCount of them), then shuffled.
    static std::vector<int> GetShuffledListInt(int startIndex, int elementCount, int shuffleCount);
};

} // namespace game
