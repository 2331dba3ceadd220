/*
 * Fills a map of sprites by name from a JSON file on first use and answers lookups from it.
 * find(), add() and count() call loadOnce() first, which hands the file's text to readFile(),
 * which passes each member to readEntry(). An entry is checked as a SpriteEntry before a Sprite is
 * made from it, so a bad one is logged and skipped without stopping the rest. of() sets the engine
 * pointer that loading uses, so the store has to be reached through it.
 */
#include "engine/render/SpriteAssets.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldConverter.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureAssets.h"

namespace engine {

namespace {

using nlohmann::json;

// What an entry holds before its keys are read; an optional key left out keeps its default here.
// rect is x, y, width and height.
struct SpriteEntry {
    std::string texture;
    glm::vec4 rect{0.0f};
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    glm::vec4 border{0.0f};
};

// An absent key succeeds and leaves out untouched; a key given as null still goes to the
// converter.
template <class T> bool readKey(const json& entry, const char* key, T& out, FieldReader& reader) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    auto segment = reader.enter(key);
    return FieldConverter<T>::read(*it, out, reader);
}

bool readSpriteEntry(const json& entry, SpriteEntry& out, FieldReader& reader) {
    if (!entry.is_object()) return reader.failKind("an object", entry);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (key != "texture" && key != "rect" && key != "pivot" && key != "pixelsPerUnit" &&
            key != "border") {
            auto segment = reader.enter(key);
            return reader.fail("unknown key '" + key + "'");
        }
    }
    if (!entry.contains("texture") || !entry.contains("rect"))
        return reader.fail("a sprite needs \"texture\" and \"rect\"");
    if (!readKey(entry, "texture", out.texture, reader) || !readKey(entry, "rect", out.rect, reader) ||
        !readKey(entry, "pivot", out.pivot, reader) ||
        !readKey(entry, "pixelsPerUnit", out.pixelsPerUnit, reader) ||
        !readKey(entry, "border", out.border, reader))
        return false;
    if (out.rect.z < 0.0f || out.rect.w < 0.0f) return reader.fail("a sprite's size cannot be negative");
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(out.pixelsPerUnit > 0.0f)) return reader.fail("pixelsPerUnit must be above 0");
    return true;
}

} // namespace

SpriteAssets& SpriteAssets::of(Engine& engine) {
    SpriteAssets& assets = engine.store<SpriteAssets>();
    assets.m_engine = &engine;
    return assets;
}

std::shared_ptr<const Sprite> SpriteAssets::find(const std::string& name) {
    loadOnce();
    const auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : it->second;
}

bool SpriteAssets::add(std::shared_ptr<const Sprite> sprite) {
    // Loading first lets the added sprite replace one of the same name from the file; loaded
    // later, the file's sprite would overwrite it.
    loadOnce();
    if (!sprite || sprite->name().empty()) return false;
    // std::move is only a cast here: the pointer is emptied inside the assignment, after its name
    // has served as the key.
    m_sprites[sprite->name()] = std::move(sprite);
    return true;
}

std::size_t SpriteAssets::count() {
    loadOnce();
    return m_sprites.size();
}

void SpriteAssets::loadOnce() {
    if (m_loaded) return;
    // Set before reading, so a missing or damaged file is not tried again and its error is logged
    // once.
    m_loaded = true;
    const std::string file = Files::join(m_engine->app().dataPath, kSpritesFile);
    if (!Files::exists(file)) return;
    auto text = Files::readAllText(file);
    if (!text) {
        m_engine->log().error("cannot read '{}'", kSpritesFile);
        return;
    }
    readFile(*text, kSpritesFile);
}

void SpriteAssets::readFile(const std::string& text, const std::string& file) {
    json document;
    std::string error;
    if (!parseJson(text, document, error)) {
        m_engine->log().error("'{}' is not valid JSON: {}", file, error);
        return;
    }
    if (!document.is_object()) {
        m_engine->log().error("'{}' must be an object of sprites by name", file);
        return;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        readEntry(it.key(), it.value(), file);
}

bool SpriteAssets::readEntry(const std::string& name, const json& entry, const std::string& file) {
    FieldReader reader(*m_engine, ComponentRegistry::of(*m_engine), Resources::of(*m_engine));
    reader.setLocation(file, name, nullptr);
    SpriteEntry read;
    if (!readSpriteEntry(entry, read, reader)) {
        // error() is dereferenced, so each failing path in readSpriteEntry() has to report through
        // the reader.
        m_engine->log().error("sprite left out: {}", reader.error()->text());
        return false;
    }
    auto texture = TextureAssets::of(*m_engine).get(read.texture);
    const Rect rect(read.rect.x, read.rect.y, read.rect.z, read.rect.w);
    m_sprites[name] = std::make_shared<const Sprite>(std::move(texture), rect, read.pivot, read.pixelsPerUnit,
                                                     read.border, name);
    return true;
}

} // namespace engine
