/*
 * Turns geometry and settings into a mesh, by way of a file named after a key computed from both,
 * so changed content looks for a different file. make tries load first and falls through to a
 * fresh build when there is no file or load returns null. Problems with the stored file end up in
 * the log only; the caller sees an error just when the build itself fails.
 */
#include "engine/navigation/NavMeshStore.h"

#include "engine/navigation/NavMeshBuildKey.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <system_error>

namespace engine {

namespace {

// Far above any mesh within the navigation limits' size; a bigger file is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

} // namespace

void NavMeshStore::attach(Log& log, std::filesystem::path folder) {
    m_log = &log;
    m_folder = std::move(folder);
}

std::unique_ptr<TiledNavMesh> NavMeshStore::make(const NavMeshGeometry& geometry,
                                                 const NavMeshBuildSettings& settings, std::string& error) {
    // Cleared first, so a fresh build and a failed one both leave lastWasStored() false.
    m_lastWasStored = false;
    const std::uint64_t key = NavMeshBuildKey::of(geometry, settings);
    const std::filesystem::path file = m_folder / StoredNavMesh::fileName(key);
    std::error_code ec;
    // With the error_code overload a failed lookup counts as a missing file instead of throwing.
    if (!m_folder.empty() && std::filesystem::exists(file, ec)) {
        if (auto stored = load(file, key, geometry, settings)) {
            m_lastWasStored = true;
            return stored;
        }
    } else if (m_log && !m_toldOfFreshBuild) {
        // Told once per store, however many meshes are built afterwards.
        m_toldOfFreshBuild = true;
        m_log->info("Navigation: no stored navigation mesh matches this content ({}); building it "
                    "(scripts/store-navmesh stores it)",
                    file.string());
    }
    auto mesh = std::make_unique<TiledNavMesh>();
    if (!mesh->build(geometry, settings, error)) return nullptr;
    // Also reached when a stored file was there but did not load, so a writing run replaces that
    // file under the same key.
    if (m_writing) write(file, key, *mesh);
    return mesh;
}

std::unique_ptr<TiledNavMesh> NavMeshStore::load(const std::filesystem::path& file, std::uint64_t key,
                                                 const NavMeshGeometry& geometry,
                                                 const NavMeshBuildSettings& settings) {
    std::string error;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    FileRead read;
    // The size is checked before the read, so an oversized file never reaches memory.
    if (ec || size > kMaxFileBytes) {
        error = "the file is unreadable or too big";
    } else if (read = Files::read(file.string()); !read.ok()) {
        error = "the file is unreadable";
    } else {
        std::vector<NavMeshLayerBytes> layers;
        auto mesh = std::make_unique<TiledNavMesh>();
        // mesh->load runs only on layers that decoded for this key; whichever of the two fails
        // leaves its reason in `error` for the warning below.
        if (StoredNavMesh::decode(read.bytes, key, layers, error) && mesh->load(geometry, settings, layers, error))
            return mesh;
    }
    if (m_log)
        m_log->warning("Navigation: the stored navigation mesh {} was not used ({}); building it afresh",
                       file.string(), error);
    return nullptr;
}

void NavMeshStore::write(const std::filesystem::path& file, std::uint64_t key, const TiledNavMesh& mesh) {
    const std::vector<std::uint8_t> bytes = StoredNavMesh::encode(key, mesh.storedLayers());
    // The folder is created before the file is written; a failure of either is only logged, and
    // make still returns its mesh.
    const bool written =
        Files::createDirectories(m_folder.string()) && Files::writeAllBytesAtomic(file.string(), bytes);
    if (!m_log) return;
    if (written)
        m_log->info("Navigation: stored the navigation mesh in {}", file.string());
    else
        m_log->warning("Navigation: the navigation mesh could not be stored in {}", file.string());
}

} // namespace engine
