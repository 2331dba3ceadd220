/*
 * Property reads go straight to the material's per-kind maps, which all share one id space
 * produced by propertyToId. Lookups use find and never insert, so reading an unset property does
 * not make hasProperty true.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

template <typename Map, typename Value> Value findOr(const Map& map, int id, const Value& fallback) {
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

} // namespace

// The cast to unsigned char keeps bytes above 127 from being sign-extended, so ids do not depend
// on whether char is signed. Ids can be negative: the empty name keeps the starting value
// 2166136261, which becomes -2128831035 as an int.
int Material::propertyToId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

glm::vec4 Material::getColor(int id) const {
    return findOr(colors_, id, glm::vec4(0.0f));
}

float Material::getFloat(int id) const {
    return findOr(floats_, id, 0.0f);
}

int Material::getInt(int id) const {
    return findOr(ints_, id, 0);
}

glm::vec4 Material::getVector(int id) const {
    return findOr(vectors_, id, glm::vec4(0.0f));
}

std::string Material::getTexture(int id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? std::string() : it->second.textureName;
}

glm::vec2 Material::getTextureOffset(int id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

// The fallback of 1 matches a new slot's default, so setting only a texture's name leaves its
// scale reading the same.
glm::vec2 Material::getTextureScale(int id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? glm::vec2(1.0f) : it->second.scale;
}

bool Material::hasProperty(int id) const {
    return colors_.count(id) != 0 || floats_.count(id) != 0 || ints_.count(id) != 0 ||
           vectors_.count(id) != 0 || textures_.count(id) != 0;
}

} // namespace engine
