#pragma once

#include "engine/render/Material.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Material assets by resource path: resources/<path>.json holding
//
//     {"material": {"shader": "Standard",
//                   "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Glossiness": 0.5},
//                   "ints": {"_ZTest": 4}, "vectors": {"_Wind": [0, 0, 1, 0]},
//                   "textures": {"_MainTex": {"name": "Dough", "offset": [0, 0], "scale": [1, 1]}}}}
//
// (every key but "material" optional). Each is read once and shared: writing to a loaded material changes
// it for every holder, which is what renderers' shared materials rely on. The material is named after the
// path's last segment. A missing or bad file is not remembered, so a later call looks again.
class MaterialAssets {
public:
    static MaterialAssets& of(Engine& engine);

    // Null when the file is missing, or (logged) is not a material document.
    std::shared_ptr<Material> load(const std::string& path);
    std::size_t cachedCount() const { return m_materials.size(); }

private:
    std::shared_ptr<Material> read(const std::string& path, const std::string& text);

    Engine* m_engine = nullptr;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> m_materials;
};

} // namespace engine
