/*
 * Lets the scene manager load scenes from JSON documents. The resolver set by install() returns a
 * builder for a name whose file exists, and that builder calls build(), which loads the document
 * and records its name, roots and error for later queries.
 */
#include "engine/data/SceneDocuments.h"

#include "engine/core/Engine.h"
#include "engine/data/Documents.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/Files.h"

#include <utility>

namespace engine {

namespace {

std::string sceneFile(Engine& engine, const std::string& name) {
    return Files::join(Files::join(engine.app().dataPath, "scenes"), name + ".json");
}

} // namespace

SceneDocuments& SceneDocuments::of(Engine& engine) {
    SceneDocuments& scenes = engine.store<SceneDocuments>();
    scenes.m_engine = &engine;
    return scenes;
}

void SceneDocuments::install(Engine& engine) {
    engine.scenes().setResolver([&engine](const std::string& name) -> SceneManager::Builder {
        if (!exists(engine, name)) return {};
        // The name is captured by value because the builder is called after the resolver has
        // returned.
        return [name](Engine& e) { return SceneDocuments::of(e).build(name); };
    });
}

bool SceneDocuments::exists(Engine& engine, const std::string& name) {
    return isSafeResourcePath(name) && Files::exists(sceneFile(engine, name));
}

bool SceneDocuments::build(const std::string& name) {
    // The scene's objects see the new name while they wake; a scene that fails keeps the name it replaced.
    std::string previous = std::exchange(m_activeName, name);
    // Emptied before the load, so objects that ask for the scene roots while waking get an empty
    // list, not the previous scene's objects.
    m_roots.clear();
    DocumentResult result =
        loadDocumentFile(*m_engine, sceneFile(*m_engine, name), "scenes/" + name + ".json");
    m_lastError = result.error;
    m_roots = std::move(result.roots);
    if (!result.ok()) m_activeName = std::move(previous);
    return result.ok();
}

std::vector<GameObject*> SceneDocuments::activeSceneRoots() const {
    std::vector<GameObject*> out;
    for (const auto& root : m_roots) {
        if (GameObject* object = root.get()) out.push_back(object);
    }
    return out;
}

} // namespace engine
