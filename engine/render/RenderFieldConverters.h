#pragma once

#include "engine/data/FieldConverter.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

// Materials by resource path ("Materials/Dough", see MaterialAssets); null for none. The field holds the
// shared asset.
template <> struct FieldConverter<std::shared_ptr<Material>> {
    static std::string kind() { return "material"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<Material>& out, FieldReader& reader);
};

// Sprites by name (see SpriteAssets); null for none.
template <> struct FieldConverter<std::shared_ptr<const Sprite>> {
    static std::string kind() { return "sprite"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<const Sprite>& out, FieldReader& reader);
};

// Textures by name (see TextureAssets); null for none.
template <> struct FieldConverter<std::shared_ptr<Texture2D>> {
    static std::string kind() { return "texture"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<Texture2D>& out, FieldReader& reader);
};

// Meshes by the name they were registered under (see MeshAssets); null for none.
template <> struct FieldConverter<std::shared_ptr<Mesh>> {
    static std::string kind() { return "mesh"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<Mesh>& out, FieldReader& reader);
};

// {"colorKeys": [{"color": [r, g, b], "time": 0}], "alphaKeys": [{"alpha": 1, "time": 0}]}, either list
// optional.
template <> struct FieldConverter<Gradient> {
    static std::string kind() { return "gradient"; }
    static bool read(const nlohmann::json& value, Gradient& out, FieldReader& reader);
};

} // namespace engine
