#pragma once

#include "engine/data/FieldConverter.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// One baked light-map set: the directional map and the colour map.
struct QVLightMapTexture {
    std::shared_ptr<engine::Texture2D> TextureDirection;
    std::shared_ptr<engine::Texture2D> TextureColor;
};

// A data asset listing the light-map sets of one preset. It is a resource document of texture names,
// `{"LightMapTextures": [{"TextureDirection": "Store_Dir0", "TextureColor": "Store_Color0"}]}`, referenced
// by its resource path; a name left out or null is a missing texture.
class QVLightmapConfig {
public:
    std::vector<QVLightMapTexture> LightMapTextures;

    // True when there is at least one entry and every entry has both textures.
    bool IsValid() const;

    // Reads the document; false with `error` set when it is not of this form.
    static bool FromJson(engine::Engine& engine, const nlohmann::json& document, QVLightmapConfig& out,
                         std::string& error);
};

} // namespace game

namespace engine {

// A light-map config field: the config's resource path, or null for none.
template <> struct FieldConverter<std::shared_ptr<const game::QVLightmapConfig>> {
    static std::string kind() { return "light-map config"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<const game::QVLightmapConfig>& out,
                     FieldReader& reader);
};

} // namespace engine
