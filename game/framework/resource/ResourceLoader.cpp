/*
 * Loads object templates through the resource store of the current engine and answers repeated
 * requests for a path from a map.
 */
#include "game/framework/resource/ResourceLoader.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/framework/base/PerRun.h"

namespace game {

ResourceLoader& ResourceLoader::Instance() {
    return PerRun<ResourceLoader>();
}

std::shared_ptr<const engine::Template> ResourceLoader::LoadPrefab(const std::string& path) {
    return _LoadPrefab(path);
}

std::shared_ptr<const engine::Template> ResourceLoader::_LoadPrefab(const std::string& path) {
    // The map is consulted before the engine lookup, so a path loaded earlier is still served when
    // no engine is current.
    if (auto cached = _loadedPrefabs.find(path); cached != _loadedPrefabs.end()) return cached->second;
    if (path.empty()) return nullptr;
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return nullptr;
    auto loaded = engine::Resources::of(*run).loadTemplate(path);
    if (loaded) _loadedPrefabs.emplace(path, loaded);
    return loaded;
}

} // namespace game
