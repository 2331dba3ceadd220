/*
 * Turns a JSON document of texture names into light-map texture pairs and lets a component field
 * refer to such a document by resource path. The field converter loads the text and passes its
 * JSON to the config reader, which checks the outer form and then reads entry by entry. Failures
 * travel back as text, with each level putting its own location in front. A missing texture is no
 * read error; the separate validity check is what reports it.
 */
#include "game/map/lightmap/QVLightmapConfig.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/render/TextureAssets.h"

namespace game {

bool QVLightmapConfig::IsValid() const {
    if (LightMapTextures.empty()) return false;
    for (const QVLightMapTexture& entry : LightMapTextures)
        if (!entry.TextureDirection || !entry.TextureColor) return false;
    return true;
}

namespace {

bool ReadTexture(engine::Engine& engine, const nlohmann::json& entry, const char* key,
                 std::shared_ptr<engine::Texture2D>& out, std::string& error) {
    auto it = entry.find(key);
    // An absent or null name succeeds and leaves the pointer untouched, which is null here because
    // the caller passes a fresh entry.
    if (it == entry.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string(key) + ": must be a texture name or null";
        return false;
    }
    out = engine::TextureAssets::of(engine).get(it->get<std::string>());
    return true;
}

bool ReadEntry(engine::Engine& engine, const nlohmann::json& entry, QVLightMapTexture& out,
               std::string& error) {
    if (!entry.is_object()) {
        error = "an entry must be an object";
        return false;
    }
    // Unknown keys are refused before any texture is requested, so a misspelt name gives an error
    // and does not pass as a missing texture.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() != "TextureDirection" && it.key() != "TextureColor") {
            error = "unknown field '" + it.key() + "'";
            return false;
        }
    }
    return ReadTexture(engine, entry, "TextureDirection", out.TextureDirection, error) &&
           ReadTexture(engine, entry, "TextureColor", out.TextureColor, error);
}

} // namespace

bool QVLightmapConfig::FromJson(engine::Engine& engine, const nlohmann::json& document, QVLightmapConfig& out,
                                std::string& error) {
    auto list = document.is_object() ? document.find("LightMapTextures") : document.end();
    // The size test allows no second key beside the list. The object test comes first, so the
    // iterator is examined only for an object. An empty list passes here, though the validity
    // check then answers false.
    if (!document.is_object() || document.size() != 1 || list == document.end() || !list->is_array()) {
        error = "expected {\"LightMapTextures\": [...]}";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        QVLightMapTexture entry;
        if (!ReadEntry(engine, (*list)[i], entry, error)) {
            // Prefixes the position: a number as the colour name in the third entry gives
            // "LightMapTextures[2].TextureColor: must be a texture name or null".
            error = "LightMapTextures[" + std::to_string(i) + "]." + error;
            return false;
        }
        // Appends to whatever the output already holds, and entries read before a bad one remain
        // there on failure, so callers should pass an empty config and drop it on false.
        out.LightMapTextures.push_back(std::move(entry));
    }
    return true;
}

} // namespace game

namespace engine {

bool FieldConverter<std::shared_ptr<const game::QVLightmapConfig>>::read(
    const nlohmann::json& value, std::shared_ptr<const game::QVLightmapConfig>& out, FieldReader& reader) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return reader.failKind("a resource path", value);
    const std::string path = value.get<std::string>();
    auto text = reader.resources().loadText(path);
    if (!text) return reader.fail("missing asset '" + path + "'");
    if (!text->hasJson()) return reader.fail("'" + path + "' is not valid JSON");
    const nlohmann::json& document = text->json();
    auto config = std::make_shared<game::QVLightmapConfig>();
    std::string error;
    if (!game::QVLightmapConfig::FromJson(reader.engine(), document, *config, error))
        return reader.fail("'" + path + "': " + error);
    // Published only after a full read, so a failed read leaves the field's previous config in
    // place.
    out = std::move(config);
    return true;
}

} // namespace engine
