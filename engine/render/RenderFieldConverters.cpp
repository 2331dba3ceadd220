/*
 * Turns JSON values into render assets and gradients. The by-name converters share assetName(),
 * which settles kind, null and the empty string before a lookup in the asset store of the reader's
 * engine; the gradient converter walks its two key lists through readKeys(). Failures go to the
 * FieldReader, whose entered names and indices tell where in the document they arose, and come
 * back as false.
 */
#include "engine/render/RenderFieldConverters.h"

#include "engine/render/MaterialAssets.h"
#include "engine/render/MeshAssets.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/TextureAssets.h"

namespace engine {

namespace {

using nlohmann::json;

// The name a by-name asset field gives; false (reported) when it is neither a string nor null, and an
// empty `name` for null.
bool assetName(const json& value, std::string& name, const char* what, FieldReader& reader) {
    // Cleared first so that null, which succeeds at once, leaves an empty name; the callers take
    // that as no asset.
    name.clear();
    if (value.is_null()) return true;
    if (!value.is_string()) return reader.failKind(what, value);
    name = value.get<std::string>();
    // An empty string is refused because the callers could not tell it from null.
    if (name.empty()) return reader.fail(std::string("empty name: expected ") + what + " or null");
    return true;
}

// Appends the list's objects to out, reading "time" itself and passing other fields to readKey,
// which has to refuse the names it does not know. A missing list succeeds and adds nothing; on
// failure the keys before the bad one stay in out.
template <class Key, class ReadKey>
bool readKeys(const json& value, const char* listName, std::vector<Key>& out, FieldReader& reader,
              ReadKey readKey) {
    const auto list = value.find(listName);
    if (list == value.end()) return true;
    auto segment = reader.enter(listName);
    if (!list->is_array()) return reader.failKind("an array of keys", *list);
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Entered on each pass, so an error in the third key is located at index 2.
        auto index = reader.enterIndex(i);
        const json& entry = (*list)[i];
        if (!entry.is_object()) return reader.failKind("a key object", entry);
        Key key;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            auto field = reader.enter(it.key());
            if (it.key() == "time") {
                if (!FieldConverter<float>::read(it.value(), key.time, reader)) return false;
            } else if (!readKey(it.key(), it.value(), key)) {
                return false;
            }
        }
        out.push_back(key);
    }
    return true;
}

} // namespace

bool FieldConverter<std::shared_ptr<Material>>::read(const json& value, std::shared_ptr<Material>& out,
                                                     FieldReader& reader) {
    std::string path;
    if (!assetName(value, path, "a material's resource path", reader)) return false;
    if (path.empty()) {
        out.reset();
        return true;
    }
    // The lookup writes straight to out, so an unknown path leaves it null, whereas a value of the
    // wrong kind returns earlier and leaves it untouched.
    out = MaterialAssets::of(reader.engine()).load(path);
    if (!out) return reader.fail("unknown material '" + path + "'");
    return true;
}

bool FieldConverter<std::shared_ptr<const Sprite>>::read(const json& value,
                                                         std::shared_ptr<const Sprite>& out,
                                                         FieldReader& reader) {
    std::string name;
    if (!assetName(value, name, "a sprite's name", reader)) return false;
    if (name.empty()) {
        out.reset();
        return true;
    }
    out = SpriteAssets::of(reader.engine()).find(name);
    if (!out) return reader.fail("unknown sprite '" + name + "'");
    return true;
}

bool FieldConverter<std::shared_ptr<Texture2D>>::read(const json& value, std::shared_ptr<Texture2D>& out,
                                                      FieldReader& reader) {
    std::string name;
    if (!assetName(value, name, "a texture's name", reader)) return false;
    // The result is taken as it comes: unlike the other named assets, a texture name is not
    // refused here as unknown.
    out = name.empty() ? nullptr : TextureAssets::of(reader.engine()).get(name);
    return true;
}

bool FieldConverter<std::shared_ptr<Mesh>>::read(const json& value, std::shared_ptr<Mesh>& out,
                                                 FieldReader& reader) {
    std::string name;
    if (!assetName(value, name, "a mesh's name", reader)) return false;
    if (name.empty()) {
        out.reset();
        return true;
    }
    out = MeshAssets::of(reader.engine()).find(name);
    if (!out) return reader.fail("unknown mesh '" + name + "'");
    return true;
}

bool FieldConverter<Gradient>::read(const json& value, Gradient& out, FieldReader& reader) {
    if (!value.is_object()) return reader.failKind("a gradient object", value);
    // Unknown names are refused before either list is read: {"colorKeys": [], "mode": 1} fails at
    // mode.
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != "colorKeys" && it.key() != "alphaKeys") {
            auto segment = reader.enter(it.key());
            return reader.fail("unknown field '" + it.key() + "'");
        }
    }
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    auto readColor = [&reader](const std::string& key, const json& v, GradientColorKey& k) {
        if (key != "color") return reader.fail("unknown field '" + key + "'");
        return FieldConverter<glm::vec3>::read(v, k.color, reader);
    };
    auto readAlpha = [&reader](const std::string& key, const json& v, GradientAlphaKey& k) {
        if (key != "alpha") return reader.fail("unknown field '" + key + "'");
        return FieldConverter<float>::read(v, k.alpha, reader);
    };
    // Both lists are read into locals and handed over together, so a bad alpha key leaves the
    // gradient unchanged even when the colour keys were good. An empty object gives setKeys() two
    // empty lists.
    if (!readKeys(value, "colorKeys", colors, reader, readColor) ||
        !readKeys(value, "alphaKeys", alphas, reader, readAlpha))
        return false;
    out.setKeys(std::move(colors), std::move(alphas));
    return true;
}

} // namespace engine
