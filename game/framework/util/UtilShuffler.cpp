/*
 * Builds a run of consecutive integers and hands it to ShuffleList, which changes only their
 * order.
 */
#include "game/framework/util/UtilShuffler.h"

namespace game {

std::vector<int> UtilShuffler::GetShuffledListInt(int startIndex, int elementCount, int shuffleCount) {
    std::vector<int> list;
    // A negative count would become a huge size_t in the cast; skipped here, it simply yields an
    // empty list.
    if (elementCount > 0) list.reserve(static_cast<std::size_t>(elementCount));
    for (int i = 0; i < elementCount; ++i)
        list.push_back(startIndex + i);
    ShuffleList(list, shuffleCount);
    return list;
}

} // namespace game
