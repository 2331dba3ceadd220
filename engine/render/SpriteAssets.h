#pragma once

#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Sprites by name for one run. On first use the store reads sprites/sprites.json from the data folder when
// there is one:
//
//     {"Coin": {"texture": "Icons", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//               "border": [0, 0, 0, 0]}}
//
// ("pivot", "pixelsPerUnit" and "border" optional). Textures are named only, through TextureAssets. A
// damaged file or entry is reported and left out; the others still load.
class SpriteAssets {
public:
    static constexpr const char* kSpritesFile = "sprites/sprites.json";

    static SpriteAssets& of(Engine& engine);

    // Null when no sprite of that name is known.
    std::shared_ptr<const Sprite> find(const std::string& name);
    // Registers under the sprite's own name, replacing an earlier one; false for a null or unnamed sprite.
    bool add(std::shared_ptr<const Sprite> sprite);
    std::size_t count();

private:
    void loadOnce();
    void readFile(const std::string& text, const std::string& file);
    bool readEntry(const std::string& name, const nlohmann::json& entry, const std::string& file);

    Engine* m_engine = nullptr;
    bool m_loaded = false;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

} // namespace engine
