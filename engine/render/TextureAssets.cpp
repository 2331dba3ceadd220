/*
 * Holds one shared texture per name in a map kept in the engine's store: get() fills a missing
 * entry, find() only looks, and add() swaps the entry, while holders of the earlier pointer keep
 * the old texture.
 */
#include "engine/render/TextureAssets.h"

#include "engine/core/Engine.h"

namespace engine {

TextureAssets& TextureAssets::of(Engine& engine) {
    return engine.store<TextureAssets>();
}

std::shared_ptr<Texture2D> TextureAssets::get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& slot = m_textures[name];
    if (!slot) slot = std::make_shared<Texture2D>(0, 0, name);
    return slot;
}

std::shared_ptr<Texture2D> TextureAssets::find(const std::string& name) const {
    const auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second;
}

bool TextureAssets::add(std::shared_ptr<Texture2D> texture) {
    if (!texture || texture->name().empty()) return false;
    // The key is read before the assignment empties `texture`, as std::move itself moves nothing.
    m_textures[texture->name()] = std::move(texture);
    return true;
}

} // namespace engine
