#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/StoredNavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

struct rcConfig;

namespace engine {

// An upright box that carves the mesh while it exists: centre, half extents and turn about the vertical
// axis in radians.
struct CarveBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawRadians = 0.0f;
};

// The built navigation mesh: Detour tiles over a tile cache, so that carving obstacles rebuild only the
// tiles they touch, and the query object that reads it.
class TiledNavMesh {
public:
    TiledNavMesh();
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    // Builds every tile; false (with the reason) when there is nothing to walk on or the level is too big.
    // The tiles' layers are rasterised on up to `workers` threads and handed to the tile cache in tile
    // order, so the mesh comes out the same whatever the count.
    bool build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::string& error,
               int workers = defaultBuildWorkers());
    // Sets the mesh up from the layers an earlier build of the same geometry and settings made
    // (storedLayers()), without rasterising: the same tiles, added in the same order, so queries, carving
    // and agents behave as after that build. False (with the reason) when a layer is not one this mesh
    // could have built: a wrong header, size, place or order.
    bool load(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
              const std::vector<NavMeshLayerBytes>& layers, std::string& error);
    // Copies of the tile cache's layers in the order they were added; carving leaves them as built.
    std::vector<NavMeshLayerBytes> storedLayers() const;
    // The machine's cores, at most four: a level's tiles are few, and the build runs once per load.
    static int defaultBuildWorkers();

    dtNavMesh& navMesh() { return *m_navMesh; }
    const dtNavMeshQuery& query() const { return *m_query; }
    dtNavMeshQuery& query() { return *m_query; }
    const dtQueryFilter& filter() const { return m_filter; }
    const NavMeshBuildSettings& settings() const { return m_settings; }

    // Carving takes effect on flush(). The tile cache lets one obstacle touch only a few tiles, so a long
    // box is cut in pieces; empty when the cache is full.
    std::vector<dtObstacleRef> addCarve(const CarveBox& box);
    void removeCarve(const std::vector<dtObstacleRef>& pieces);
    // Rebuilds the tiles that pending carve changes touch.
    void flush();

private:
    struct PassThroughCompressor : dtTileCacheCompressor {
        int maxCompressedSize(const int bufferSize) override { return bufferSize; }
        dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                          const int maxCompressedSize, int* compressedSize) override;
        dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                            const int maxBufferSize, int* bufferSize) override;
    };
    struct MarkWalkable : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                     unsigned short* polyFlags) override;
    };
    struct Deleter {
        void operator()(dtNavMesh* p) const;
        void operator()(dtNavMeshQuery* p) const;
        void operator()(dtTileCache* p) const;
    };

    // The checks, the tile grid and Detour's objects every mesh starts from.
    bool prepare(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, rcConfig& cfg,
                 std::string& error);
    bool initDetour(const rcConfig& cfg, int tilesX, int tilesZ, std::string& error);
    bool fits(const rcConfig& cfg, const dtTileCacheLayerHeader& header, std::size_t size) const;
    static bool gridsFit(const dtTileCacheLayerHeader& header, const unsigned char* grids);
    bool addStoredLayer(const NavMeshLayerBytes& layer);
    dtObstacleRef addPiece(const CarveBox& piece);
    struct TileLayers;
    // Reads only the geometry and the settings, so tiles can be built side by side.
    bool buildTileLayers(const rcConfig& cfg, int tx, int tz, const NavMeshGeometry& geometry,
                         TileLayers& out);
    static bool addTileLayers(dtTileCache& cache, TileLayers& tile);
    void buildAllTileLayers(const rcConfig& cfg, const NavMeshGeometry& geometry, int workers,
                            std::vector<TileLayers>& tiles);

    NavMeshBuildSettings m_settings;
    dtTileCacheAlloc m_alloc;
    PassThroughCompressor m_compressor;
    MarkWalkable m_meshProcess;
    std::unique_ptr<dtTileCache, Deleter> m_tileCache;
    std::unique_ptr<dtNavMesh, Deleter> m_navMesh;
    std::unique_ptr<dtNavMeshQuery, Deleter> m_query;
    dtQueryFilter m_filter;
    int m_tilesX = 0;
    int m_tilesZ = 0;
};

} // namespace engine
