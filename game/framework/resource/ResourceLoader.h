#pragma once

#include "engine/data/Assets.h"

#include <map>
#include <memory>
#include <string>

namespace game {

// Object templates by resource path, each kept for the rest of the run once loaded. A path that fails to
// load is not remembered, so a later call asks the resource store again.
class ResourceLoader {
public:
    static ResourceLoader& Instance();

    std::shared_ptr<const engine::Template> LoadPrefab(const std::string& path);
    void UnloadAllPrefabs() { _loadedPrefabs.clear(); }
    std::size_t LoadedCount() const { return _loadedPrefabs.size(); }

private:
    std::shared_ptr<const engine::Template> _LoadPrefab(const std::string& path);

    std::map<std::string, std::shared_ptr<const engine::Template>> _loadedPrefabs;
};

} // namespace game
