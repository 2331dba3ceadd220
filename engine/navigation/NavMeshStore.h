#pragma once

#include "engine/navigation/TiledNavMesh.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Log;

// Where a run's navigation meshes come from: the mesh stored under the data folder for the build's key
// when there is one that loads, a fresh build otherwise. Stored meshes live in <dataPath>/navmesh, one
// file per key; a run told to write them (the host's --store-navmesh) stores each mesh it had to build.
class NavMeshStore {
public:
    void attach(Log& log, std::filesystem::path folder);
    void setWriting(bool writing) { m_writing = writing; }

    // The mesh for the geometry and settings; null (the reason in `error`) when none can be built.
    std::unique_ptr<TiledNavMesh> make(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                       std::string& error);
    // Whether the last mesh made was loaded from the folder.
    bool lastWasStored() const { return m_lastWasStored; }

private:
    std::unique_ptr<TiledNavMesh> load(const std::filesystem::path& file, std::uint64_t key,
                                       const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
    void write(const std::filesystem::path& file, std::uint64_t key, const TiledNavMesh& mesh);

    Log* m_log = nullptr;
    std::filesystem::path m_folder;
    bool m_writing = false;
    bool m_toldOfFreshBuild = false;
    bool m_lastWasStored = false;
};

} // namespace engine
