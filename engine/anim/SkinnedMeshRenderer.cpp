/*
 * Keeps blend shape names and weights as two lists of equal length, where a shape's index is its
 * position in both. Every weight read or write goes through one index check.
 */
#include "engine/anim/SkinnedMeshRenderer.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SkinnedMeshRenderer::setBlendShapeNames(std::vector<std::string> names) {
    m_names = std::move(names);
    m_weights.assign(m_names.size(), 0.0f);
}

int SkinnedMeshRenderer::getBlendShapeIndex(std::string_view name) const {
    auto it = std::find(m_names.begin(), m_names.end(), name);
    return it == m_names.end() ? -1 : static_cast<int>(it - m_names.begin());
}

bool SkinnedMeshRenderer::checkIndex(int index) const {
    if (index >= 0 && index < blendShapeCount()) return true;
    engine().log().warning("'{}' has no blend shape {} (it has {})", gameObject().name(), index, blendShapeCount());
    return false;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (!checkIndex(index)) return;
    // NaN must be replaced before the clamp, because std::clamp would return it unchanged: each of
    // its comparisons with NaN is false.
    if (std::isnan(weight)) weight = 0.0f;
    m_weights[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, kMaxWeight);
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    return checkIndex(index) ? m_weights[static_cast<std::size_t>(index)] : 0.0f;
}

} // namespace engine
