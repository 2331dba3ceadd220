#pragma once

#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Meshes by name for one run, registered by the code that builds them; documents refer to them by name.
class MeshAssets {
public:
    static MeshAssets& of(Engine& engine);

    // Registers under the mesh's own name, replacing an earlier one; false for a null or unnamed mesh.
    bool add(std::shared_ptr<Mesh> mesh);
    // Null when no mesh of that name was registered.
    std::shared_ptr<Mesh> find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> m_meshes;
};

} // namespace engine
