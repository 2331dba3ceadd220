/*
 * Loads layer names from a JSON file and turns lists of names into bit masks. The loader checks
 * the whole document before its first setName, so a rejected file leaves the names as they were.
 * Masks resolve names through the same Layers object as it stands at the call, so custom names
 * must be loaded before masks are built from them.
 */
#include "engine/physics/LayerNames.h"

#include "engine/platform/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

bool loadLayerNames(Layers& layers, const std::string& path, Log& log) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions turned off, malformed text, an empty file included, yields a discarded
    // value, which the next check catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
        log.error("{}: expected an object with a \"layers\" list; layer names unchanged", path);
        return false;
    }
    const nlohmann::json& list = doc["layers"];
    if (list.size() > static_cast<std::size_t>(Layers::Count)) {
        log.error("{}: {} layers named, at most {} exist; layer names unchanged", path, list.size(),
                  Layers::Count);
        return false;
    }
    for (const auto& entry : list) {
        if (!entry.is_string()) {
            log.error("{}: every layer name must be a string; layer names unchanged", path);
            return false;
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string name = list[i].get<std::string>();
        if (!name.empty()) layers.setName(static_cast<int>(i), name);
    }
    return true;
}

std::uint32_t layerMask(const Layers& layers, const std::vector<std::string>& names, Log& log) {
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        const int index = layers.indexOf(name);
        if (index < 0) {
            log.warning("unknown layer '{}' left out of a mask", name);
            continue;
        }
        // Names at indices 0 and 3 give 1 | 8 = 9; a repeated name sets the same bit again.
        mask |= 1u << index;
    }
    return mask;
}

} // namespace engine
