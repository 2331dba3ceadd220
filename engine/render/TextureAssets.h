#pragma once

#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Textures by name for one run. There are no image files: a name nobody registered gets an empty (0 x 0)
// texture of that name, made once and shared, so every user of a name sees the same texture. Runtime
// textures registered under a name replace it for later look-ups.
class TextureAssets {
public:
    static TextureAssets& of(Engine& engine);

    // The texture of that name; null only for an empty name.
    std::shared_ptr<Texture2D> get(const std::string& name);
    // The texture registered or made under that name, null when there is none yet.
    std::shared_ptr<Texture2D> find(const std::string& name) const;
    // Registers under the texture's own name; false (nothing changes) for a null or unnamed texture.
    bool add(std::shared_ptr<Texture2D> texture);

private:
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> m_textures;
};

} // namespace engine
