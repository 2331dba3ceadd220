/*
 * Keeps one engine's meshes in a name-to-mesh map with shared ownership, so a replaced mesh lives
 * on for those still holding it.
 */
#include "engine/render/MeshAssets.h"

#include "engine/core/Engine.h"

namespace engine {

MeshAssets& MeshAssets::of(Engine& engine) {
    return engine.store<MeshAssets>();
}

bool MeshAssets::add(std::shared_ptr<Mesh> mesh) {
    if (!mesh || mesh->name().empty()) return false;
    // The key is a copy of the current name; renaming the mesh later does not move its entry.
    m_meshes[mesh->name()] = std::move(mesh);
    return true;
}

std::shared_ptr<Mesh> MeshAssets::find(const std::string& name) const {
    const auto it = m_meshes.find(name);
    return it == m_meshes.end() ? nullptr : it->second;
}

} // namespace engine
