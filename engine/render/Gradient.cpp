/*
 * Sorts colour and alpha keys when they are set, so that evaluating can find the neighbours of a
 * time by binary search. The two lists are blended independently and may differ in length and
 * times.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Linear blend of the keys' values at t, held at the end keys. Keys must be sorted by time.
template <typename Key, typename Value, typename Read>
Value blendKeys(const std::vector<Key>& keys, float t, const Value& none, Read read) {
    if (keys.empty()) return none;
    // Finds the first key strictly later than t, so from.time <= t < to.time holds below and the
    // division is never by zero. With keys at 0.2 and 0.6, t = 0.3 gives s = 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Key& key) { return time < key.time; });
    if (next == keys.begin()) return read(keys.front());
    if (next == keys.end()) return read(keys.back());
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float s = (t - from.time) / (to.time - from.time);
    return glm::mix(read(from), read(to), s);
}

template <typename Key> void sortByTime(std::vector<Key>& keys) {
    // Stability matters for keys sharing a time: the later one applies from that time on, which
    // allows a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    setKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    sortByTime(colorKeys_);
    sortByTime(alphaKeys_);
}

glm::vec4 Gradient::evaluate(float t) const {
    const glm::vec3 color =
        blendKeys(colorKeys_, t, glm::vec3(1.0f), [](const GradientColorKey& key) { return key.color; });
    const float alpha = blendKeys(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return {color, alpha};
}

} // namespace engine
