/*
 * Keeps a table from layer index to name and turns names back into indices and bit masks; an index
 * outside the table is ignored or answered with an empty name.
 */
#include "engine/core/Layers.h"

namespace engine {

Layers::Layers() {
    m_names[0] = "Default";
    m_names[1] = "TransparentFX";
    m_names[2] = "Ignore Raycast";
    m_names[4] = "Water";
    m_names[5] = "UI";
}

void Layers::setName(int index, std::string name) {
    if (index >= 0 && index < Count) m_names[static_cast<std::size_t>(index)] = std::move(name);
}

const std::string& Layers::name(int index) const {
    static const std::string empty;
    if (index < 0 || index >= Count) return empty;
    return m_names[static_cast<std::size_t>(index)];
}

int Layers::indexOf(std::string_view name) const {
    // Slots left unnamed, such as 3 by default, hold empty strings, so an empty name would
    // otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i) {
        if (m_names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t m = 0;
    for (auto n : names) {
        const int i = indexOf(n);
        if (i >= 0) m |= 1u << i;
    }
    return m;
}

} // namespace engine
