/*
 * Turns a JSON document into a shared Material and caches it by resource path. A load that misses
 * the cache reads the file's text, parses it, checks the keys at each fixed level and fills a
 * fresh material, with one FieldReader carrying the location and the error through the nested
 * steps. The first error ends the read, and the half-filled material is dropped before anyone else
 * can see it. Instances have to be obtained through of, which sets the engine pointer the loading
 * code dereferences.
 */
#include "engine/render/MaterialAssets.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldConverter.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

using nlohmann::json;

// Rejects misspelt keys instead of silently ignoring them: "color" in place of "colors" fails the
// document. The offending key is entered before failing so that it is part of the reader's
// location when the error is made.
bool checkKeys(const json& value, std::initializer_list<const char*> keys, FieldReader& reader) {
    if (!value.is_object()) return reader.failKind("an object", value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool known = false;
        for (const char* key : keys)
            known = known || it.key() == key;
        if (!known) {
            auto segment = reader.enter(it.key());
            return reader.fail("unknown key '" + it.key() + "'");
        }
    }
    return true;
}

// Reads every entry of an object of named properties with `set(name, value)`.
template <class T, class Set>
bool readProperties(const json& material, const char* key, FieldReader& reader, Set set) {
    const auto found = material.find(key);
    // A missing group is fine and leaves the material without properties of that kind; a group
    // that is present but not an object is an error.
    if (found == material.end()) return true;
    auto segment = reader.enter(key);
    if (!found->is_object()) return reader.failKind("an object of named properties", *found);
    for (auto it = found->begin(); it != found->end(); ++it) {
        auto property = reader.enter(it.key());
        // A fresh value for each entry keeps one property's components from carrying over into the
        // next.
        T value{};
        if (!FieldConverter<T>::read(it.value(), value, reader)) return false;
        set(it.key(), value);
    }
    return true;
}

// Each part is optional, and the defaults equal those of an unset texture. The three setters run
// even for an empty object, so {"_MainTex": {}} still creates a slot and hasProperty reports it.
bool readTexture(const json& value, const std::string& property, Material& out, FieldReader& reader) {
    if (!checkKeys(value, {"name", "offset", "scale"}, reader)) return false;
    std::string name;
    glm::vec2 offset(0.0f);
    glm::vec2 scale(1.0f);
    if (auto it = value.find("name"); it != value.end()) {
        auto segment = reader.enter("name");
        if (!FieldConverter<std::string>::read(*it, name, reader)) return false;
    }
    if (auto it = value.find("offset"); it != value.end()) {
        auto segment = reader.enter("offset");
        if (!FieldConverter<glm::vec2>::read(*it, offset, reader)) return false;
    }
    if (auto it = value.find("scale"); it != value.end()) {
        auto segment = reader.enter("scale");
        if (!FieldConverter<glm::vec2>::read(*it, scale, reader)) return false;
    }
    // Hashing once and using the id overloads puts name, offset and scale into the same slot
    // without hashing the property three times.
    const int id = Material::propertyToId(property);
    out.setTexture(id, std::move(name));
    out.setTextureOffset(id, offset);
    out.setTextureScale(id, scale);
    return true;
}

bool readTextures(const json& material, Material& out, FieldReader& reader) {
    const auto found = material.find("textures");
    if (found == material.end()) return true;
    auto segment = reader.enter("textures");
    if (!found->is_object()) return reader.failKind("an object of named textures", *found);
    for (auto it = found->begin(); it != found->end(); ++it) {
        auto property = reader.enter(it.key());
        if (!readTexture(it.value(), it.key(), out, reader)) return false;
    }
    return true;
}

// Fills the output as it goes, so on false it may already hold some properties and the caller must
// discard it.
bool readMaterial(const json& document, Material& out, FieldReader& reader) {
    if (!checkKeys(document, {"material"}, reader)) return false;
    const auto body = document.find("material");
    if (body == document.end()) return reader.fail("not a material document: no \"material\"");
    auto segment = reader.enter("material");
    if (!checkKeys(*body, {"shader", "colors", "floats", "ints", "vectors", "textures"}, reader))
        return false;
    if (auto shader = body->find("shader"); shader != body->end()) {
        auto field = reader.enter("shader");
        std::string name;
        if (!FieldConverter<std::string>::read(*shader, name, reader)) return false;
        out.setShaderName(std::move(name));
    }
    // The && chain stops at the first group that fails, so the reported error is the first one in
    // this order, not in the order of the document.
    return readProperties<glm::vec4>(*body, "colors", reader,
                                     [&](const std::string& n, const glm::vec4& v) { out.setColor(n, v); }) &&
           readProperties<float>(*body, "floats", reader,
                                 [&](const std::string& n, float v) { out.setFloat(n, v); }) &&
           readProperties<int>(*body, "ints", reader,
                               [&](const std::string& n, int v) { out.setInt(n, v); }) &&
           readProperties<glm::vec4>(
               *body, "vectors", reader,
               [&](const std::string& n, const glm::vec4& v) { out.setVector(n, v); }) &&
           readTextures(*body, out, reader);
}

// "food/Dough" gives "Dough", a path without a slash is returned whole, and one ending in a slash
// gives an empty string.
std::string lastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

MaterialAssets& MaterialAssets::of(Engine& engine) {
    MaterialAssets& assets = engine.store<MaterialAssets>();
    // The store is only asked for the type, so the engine pointer is filled in here on each
    // access, before load can use it.
    assets.m_engine = &engine;
    return assets;
}

std::shared_ptr<Material> MaterialAssets::load(const std::string& path) {
    // A hit returns the same object to each caller and skips the disk, so later edits to the file
    // are not seen once a path is cached.
    if (auto it = m_materials.find(path); it != m_materials.end()) return it->second;
    // A rejected path and an unreadable file both return null without a log entry from here; only
    // documents that were read but are bad get logged by read.
    if (!isSafeResourcePath(path)) return nullptr;
    const std::string file = Files::join(Resources::of(*m_engine).resourcesFolder(), path + ".json");
    auto text = Files::readAllText(file);
    if (!text) return nullptr;
    auto material = read(path, *text);
    if (material) m_materials.emplace(path, material);
    return material;
}

std::shared_ptr<Material> MaterialAssets::read(const std::string& path, const std::string& text) {
    // This string only labels messages; the file itself was opened under the folder that Resources
    // reports.
    const std::string document = "resources/" + path + ".json";
    json parsed;
    std::string error;
    if (!parseJson(text, parsed, error)) {
        m_engine->log().error("material '{}' is not valid JSON: {}", document, error);
        return nullptr;
    }
    FieldReader reader(*m_engine, ComponentRegistry::of(*m_engine), Resources::of(*m_engine));
    reader.setLocation(document, "", nullptr);
    // The shader name starts empty and stays so when the document has no "shader".
    auto material = std::make_shared<Material>(lastSegment(path), "");
    if (!readMaterial(parsed, *material, reader)) {
        // The error is dereferenced without a check, so each path in readMaterial that returns
        // false must have recorded its failure in the reader.
        m_engine->log().error("cannot load material: {}", reader.error()->text());
        return nullptr;
    }
    return material;
}

} // namespace engine
