#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name. Defaults name the built-in layers; data may rename the rest.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    // Everything but "Ignore Raycast".
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycast);

    Layers();
    void setName(int index, std::string name);
    const std::string& name(int index) const;
    // -1 for an unknown name.
    int indexOf(std::string_view name) const;
    // Mask from layer names; unknown names add nothing.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, Count> m_names;
};

} // namespace engine
