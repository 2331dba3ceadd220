/*
 * Loads templates, texts and tables from the data folder into three maps of shared read-only
 * assets, and makes live objects from templates or from other objects. A load answers from its map
 * first, then checks the path, reads the file and stores the result; where it returns null, the
 * map stays as it was. Template instances are made by DocumentBuilder and copies of live objects
 * by HierarchyCopier, both recording a failure in m_lastError. The store has to be reached through
 * of(), which sets the engine pointer that the loading and instantiating methods use unchecked.
 */
#include "engine/data/Resources.h"

#include "engine/core/Engine.h"
#include "engine/data/DocumentBuilder.h"
#include "engine/data/HierarchyCopier.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The single root object of a template document, or null when the JSON is not one.
nlohmann::json* templateRoot(nlohmann::json& document) {
    // "objects" must be the only top-level key and hold exactly one object: {"objects":[{}]}
    // passes, while two entries or a second key give null.
    if (!document.is_object() || document.size() != 1) return nullptr;
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array() || objects->size() != 1) return nullptr;
    // The pointer returned leads into `document`, so it is good only while the caller keeps that
    // document.
    nlohmann::json& root = (*objects)[0];
    return root.is_object() ? &root : nullptr;
}

// The first file, by name, in `folder` whose name without extension is `stem`.
std::optional<std::string> findByStem(const std::string& folder, const std::string& stem) {
    std::error_code ec;
    std::vector<std::string> matches;
    // With the error code, a folder that is missing or can't be read ends the loop instead of
    // throwing, and the result is then empty.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        // Only the last extension is cut off: "a.b.txt" matches the stem "a.b", not "a".
        if (file.has_extension() && file.stem() == stem && it->is_regular_file(ec))
            matches.push_back(file.string());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified, so taking the smallest path makes the choice repeatable:
    // "Intro.json" wins over "Intro.txt".
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

Resources& Resources::of(Engine& engine) {
    Resources& resources = engine.store<Resources>();
    resources.m_engine = &engine;
    return resources;
}

std::string Resources::resourcesFolder() const {
    return Files::join(m_engine->app().dataPath, "resources");
}
std::string Resources::tablesFolder() const {
    return Files::join(m_engine->app().dataPath, "tables");
}

std::shared_ptr<const Template> Resources::loadTemplate(const std::string& path) {
    // A hit needs no path check, because a path enters the map only after passing it.
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    if (!isSafeResourcePath(path)) return nullptr;
    const std::string file = Files::join(resourcesFolder(), path + ".json");
    auto text = Files::readAllText(file);
    if (!text) return nullptr;
    nlohmann::json document;
    std::string error;
    if (!parseJson(*text, document, error)) {
        m_engine->log().error("template '{}' is not valid JSON: {}", path, error);
        return nullptr;
    }
    nlohmann::json* root = templateRoot(document);
    // Valid JSON of the wrong shape gives null without a log entry, unlike the parse error above.
    if (!root) return nullptr;
    // Moved out of the parsed document, not copied: the order app's tree alone is a megabyte.
    auto loaded = std::make_shared<const Template>(path, std::move(*root));
    m_templates.emplace(path, loaded);
    return loaded;
}

std::shared_ptr<const TextAsset> Resources::loadText(const std::string& path) {
    if (auto it = m_texts.find(path); it != m_texts.end()) return it->second;
    if (!isSafeResourcePath(path)) return nullptr;
    // "Levels/Level1" is searched as the stem "Level1" in resources/Levels; a path without a slash
    // is searched in the resources folder itself.
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos
                                   ? resourcesFolder()
                                   : Files::join(resourcesFolder(), path.substr(0, slash));
    const auto file = findByStem(folder, slash == std::string::npos ? path : path.substr(slash + 1));
    if (!file) return nullptr;
    auto text = Files::readAllText(*file);
    if (!text) return nullptr;
    auto loaded = std::make_shared<const TextAsset>(path, std::move(*text));
    m_texts.emplace(path, loaded);
    return loaded;
}

std::shared_ptr<const TextAsset> Resources::loadTable(const std::string& name) {
    if (auto it = m_tables.find(name); it != m_tables.end()) return it->second;
    if (!isSafeResourcePath(name)) return nullptr;
    auto text = Files::readAllText(Files::join(tablesFolder(), name + ".json"));
    if (!text) return nullptr;
    auto loaded = std::make_shared<const TextAsset>(name, std::move(*text));
    // A table with bad JSON is still cached and returned, so callers have to check hasJson(), and
    // the error is logged once per read from disk, not once per call.
    if (!loaded->hasJson()) m_engine->log().error("table '{}' is not valid JSON", name);
    m_tables.emplace(name, loaded);
    return loaded;
}

GameObject* Resources::instantiate(const Template& source, Transform* parent) {
    m_lastError.reset();
    DocumentBuilder builder(*m_engine);
    if (!builder.buildObject(source.root(), "resources/" + source.path() + ".json", parent)) {
        m_lastError = builder.error();
        m_engine->log().error("cannot instantiate '{}': {}", source.path(), m_lastError->text());
        builder.discard();
        return nullptr;
    }
    GameObject* root = builder.roots().front();
    // Renamed before activate(), so code that runs as the objects wake already sees the name
    // "Enemy(Clone)" for a root called "Enemy".
    root->setName(root->name() + "(Clone)");
    // Waking code may destroy the new object. The handle then yields null instead of a dangling
    // pointer, and lastError() stays empty in that case.
    Ref<GameObject> handle(root);
    builder.activate();
    return handle.get();
}

GameObject* Resources::instantiate(const std::string& templatePath, Transform* parent) {
    auto source = loadTemplate(templatePath);
    if (!source) {
        // Each way loadTemplate() can fail ends here as "unknown template", including bad JSON;
        // only the log tells that one apart.
        m_lastError = DocumentError{"resources/" + templatePath + ".json", "", "", "unknown template"};
        m_engine->log().error("cannot instantiate '{}': no such template", templatePath);
        return nullptr;
    }
    // The local `source` pointer keeps the template alive through the call, even if waking code
    // runs unloadUnusedAssets().
    return instantiate(*source, parent);
}

GameObject* Resources::instantiate(const GameObject& original, Transform* parent) {
    m_lastError.reset();
    HierarchyCopier copier(*m_engine);
    GameObject* copy = copier.copy(original, parent);
    if (!copy) {
        m_lastError =
            DocumentError{"copy of '" + original.name() + "'", copier.errorObject(), "", copier.error()};
        m_engine->log().error("cannot copy '{}': {}", original.name(), copier.error());
    }
    return copy;
}

int Resources::unloadUnusedAssets() {
    int released = 0;
    auto sweep = [&released](auto& cache) {
        // A use count of 1 means that the map's own pointer is the last one. With two cached
        // templates, one of them held by a caller, the sweep erases the other and adds 1.
        released += static_cast<int>(
            std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
    };
    sweep(m_templates);
    sweep(m_texts);
    sweep(m_tables);
    return released;
}

} // namespace engine
