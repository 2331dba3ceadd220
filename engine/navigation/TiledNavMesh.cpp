/*
 * Builds a tiled Detour navigation mesh from level geometry, or restores one from stored layers,
 * and carves boxes out of it afterwards. Both ways start in prepare(), which checks the input,
 * fixes the tile grid and creates the tile cache, mesh and query. A build rasterises layers on
 * several threads into separate slots, then a single thread feeds them to the cache column by
 * column; a load feeds verified copies in that same order. The cache turns layers into mesh tiles,
 * and the query reads the mesh. Carving queues obstacle requests in the cache, and flush() applies
 * them, so prepare() must have succeeded first.
 */
#include "engine/navigation/TiledNavMesh.h"

#include "engine/navigation/NavMeshLimits.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Detour's 32-bit polygon references share 22 bits between the tile and polygon indices.
constexpr int kRefIndexBits = 22;
// 14 bits address 16,384 tile layers, which is 2,048 columns of 8, and leave 8 of the 22 bits: 256
// polygons in a tile.
constexpr int kMaxTileBits = 14;
// Floors stacked within one tile column (a store has one; a margin for mezzanines and stairs).
constexpr int kMaxLayersPerTile = 8;
// Sizes the cache's obstacle pool and also caps the pieces one box may be cut into.
constexpr int kMaxCarveObstacles = 1024;
constexpr int kQueryNodes = 4096;
// Bound on tile-cache passes while flushing; each pass rebuilds a batch of tiles.
constexpr int kMaxFlushPasses = 4096;

} // namespace

// A tile's compressed layers, built away from the tile cache; owned here until the cache takes them.
struct TiledNavMesh::TileLayers {
    struct Layer {
        unsigned char* data;
        int size;
    };
    // Stays false until a worker has finished the tile, so build() can tell a failed tile from one
    // that is merely empty.
    bool built = false;
    std::vector<Layer> layers;

    TileLayers() = default;
    // A copy would free the same layers twice. With no move either, a vector of these has to be
    // created at its full size.
    TileLayers(const TileLayers&) = delete;
    TileLayers& operator=(const TileLayers&) = delete;
    ~TileLayers() {
        for (const Layer& layer : layers)
            dtFree(layer.data);
    }
};

namespace {

// Recast objects must go back through its own free functions; the overloads let one deleter serve
// the three unique_ptr types.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Smallest power of two not below v: 72 gives 128, 8 stays 8, and anything up to 1 gives 1.
int nextPow2(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Position of the highest set bit for v of at least 1: 128 gives 7 and 1 gives 0.
int log2Floor(int v) {
    int bits = 0;
    while ((1 << (bits + 1)) <= v)
        ++bits;
    return bits;
}

rcConfig makeConfig(const NavMeshBuildSettings& s, const NavMeshGeometry& geometry) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxStepHeight / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // The border lets erosion at a tile's edge see the neighbour's geometry, so adjoining tiles
    // agree along their seam. With a radius of 2 cells the border is 5, and a 48-cell tile is
    // rasterised as 58 x 58.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // Half a cell below the lowest floor, so floor heights round to the nearest cell rather than up.
    const glm::vec3 lo = geometry.boundsMin() - glm::vec3(cfg.cs, 0.5f * cfg.ch, cfg.cs);
    // The agent's height on top leaves headroom above the highest floor inside the height range.
    const glm::vec3 hi = geometry.boundsMax() + glm::vec3(cfg.cs, s.agentHeight, cfg.cs);
    dtVcopy(cfg.bmin, &lo.x);
    dtVcopy(cfg.bmax, &hi.x);
    return cfg;
}

} // namespace

dtStatus TiledNavMesh::PassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                                       unsigned char* compressed, const int maxCompressedSize,
                                                       int* compressedSize) {
    // Layers are kept uncompressed. fits() and gridsFit() depend on this: they expect the three
    // grids at full length straight after the header.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus TiledNavMesh::PassThroughCompressor::decompress(const unsigned char* compressed,
                                                         const int compressedSize, unsigned char* buffer,
                                                         const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

// The tile cache calls this for each mesh tile it creates, so tiles rebuilt after a carve get
// their flags as well.
void TiledNavMesh::MarkWalkable::process(dtNavMeshCreateParams* params, unsigned char* /*polyAreas*/,
                                         unsigned short* polyFlags) {
    // The default query filter passes polygons with any flag set; every built polygon is walkable.
    for (int i = 0; i < params->polyCount; ++i)
        polyFlags[i] = 1;
}

// Detour allocates these objects through its own allocator, so they must return to the matching
// free function rather than to delete.
void TiledNavMesh::Deleter::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}
void TiledNavMesh::Deleter::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}
void TiledNavMesh::Deleter::operator()(dtTileCache* p) const {
    dtFreeTileCache(p);
}

TiledNavMesh::TiledNavMesh() = default;
// The tile cache goes first: it refers to the navigation mesh's tiles only through the mesh it is handed.
TiledNavMesh::~TiledNavMesh() {
    // The query keeps a pointer to the mesh, so it is released before the mesh.
    m_query.reset();
    m_tileCache.reset();
    m_navMesh.reset();
}

bool TiledNavMesh::prepare(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                           rcConfig& cfg, std::string& error) {
    // Stored before the checks because initDetour(), buildTileLayers() and addCarve() read the
    // member; settings() therefore shows the new values even after a refusal.
    m_settings = settings;
    if (!NavMeshLimits::checkSettings(settings, error)) return false;
    if (!geometry.hasWalkables()) {
        error = "no walkable surface";
        return false;
    }
    // Recast is handed nothing it was not made for: every cast and grid size below stays in range.
    if (!NavMeshLimits::checkGeometry(geometry, settings, error)) return false;
    cfg = makeConfig(settings, geometry);
    const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    // Rounded up so the last partial tile is covered: 48 cells of 0.25 make a tile 12 wide, and an
    // extent of 30 gives 3 tiles.
    m_tilesX = std::max(1, static_cast<int>(std::ceil((cfg.bmax[0] - cfg.bmin[0]) / tileWidth)));
    m_tilesZ = std::max(1, static_cast<int>(std::ceil((cfg.bmax[2] - cfg.bmin[2]) / tileWidth)));
    return initDetour(cfg, m_tilesX, m_tilesZ, error);
}

bool TiledNavMesh::build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                         std::string& error, int workers) {
    rcConfig cfg;
    if (!prepare(geometry, settings, cfg, error)) return false;
    // One slot per tile column, row by row, at index tz * m_tilesX + tx. Created at full size so
    // workers can write to their slots without the vector moving.
    std::vector<TileLayers> tiles(static_cast<std::size_t>(m_tilesX * m_tilesZ));
    buildAllTileLayers(cfg, geometry, workers, tiles);
    for (int tz = 0; tz < m_tilesZ; ++tz) {
        for (int tx = 0; tx < m_tilesX; ++tx) {
            TileLayers& tile = tiles[static_cast<std::size_t>(tz * m_tilesX + tx)];
            // On failure, layers not yet handed over are freed with the tiles vector; the mesh may
            // by then hold some columns.
            if (!tile.built || !addTileLayers(*m_tileCache, tile)) {
                error = "a tile could not be built";
                return false;
            }
            // Comes after the column's layers are in the cache, since the cache looks up the
            // layers at this position to build from.
            m_tileCache->buildNavMeshTilesAt(tx, tz, m_navMesh.get());
        }
    }
    return true;
}

bool TiledNavMesh::load(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                        const std::vector<NavMeshLayerBytes>& layers, std::string& error) {
    rcConfig cfg;
    if (!prepare(geometry, settings, cfg, error)) return false;
    // The build adds a column's layers in layer order, then builds that column's tiles, column by column;
    // so does this, and every column is built, as the build does, whether it has layers or not.
    // A layer that fails a check stays next in line, so it is never passed over: the load then fails.
    std::size_t next = 0;
    // Starting at -1 lets order 0 through. Orders must rise strictly, which also refuses a
    // duplicate layer.
    int lastOrder = -1;
    for (int column = 0; column < m_tilesX * m_tilesZ; ++column) {
        for (; next < layers.size(); ++next) {
            const NavMeshLayerBytes& layer = layers[next];
            dtTileCacheLayerHeader header;
            // The header is copied out once the bytes are known to cover it; memcpy avoids relying
            // on the vector's alignment.
            if (layer.size() < sizeof(header)) break;
            std::memcpy(&header, layer.data(), sizeof(header));
            if (!fits(cfg, header, layer.size())) break;
            // Must follow fits(), which proves the exact size: only then does counting three grids
            // back from the end land just after the header.
            if (!gridsFit(header, layer.data() + (layer.size() - 3 * header.width * header.height))) break;
            // With 3 tiles across, tile (1, 2) and layer 4 give (2 * 3 + 1) * 8 + 4 = 60, and 60 /
            // 8 is column 7, which the build call below turns back into (1, 2).
            const int order = (header.ty * m_tilesX + header.tx) * kMaxLayersPerTile + header.tlayer;
            if (order <= lastOrder) break;
            // Leaving the loop does not advance next, so a layer of column 5 waits while columns 0
            // to 4 are built and is taken at 5. One that belongs to an earlier column matches no
            // later one and remains for the check after the loop.
            if (order / kMaxLayersPerTile != column) break; // a later column's, or out of order
            if (!addStoredLayer(layer)) break;
            lastOrder = order;
        }
        m_tileCache->buildNavMeshTilesAt(column % m_tilesX, column / m_tilesX, m_navMesh.get());
    }
    if (next < layers.size()) {
        error = "stored layer " + std::to_string(next) + " does not fit the mesh";
        return false;
    }
    return true;
}

// Whether a stored layer is one this mesh's build could have made: Detour's header, a tile of this grid,
// the builder's layer size and the grids' exact length, and bounds near the mesh's own.
bool TiledNavMesh::fits(const rcConfig& cfg, const dtTileCacheLayerHeader& h, std::size_t size) const {
    // Detour places the grids after the header padded to four bytes, so the padded size is the one
    // to compare with.
    const auto headerSize = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtTileCacheLayerHeader))));
    // The last tile may reach almost a whole tile past the level's bounds, because the grid is
    // rounded up to full tiles.
    const float margin = static_cast<float>(cfg.tileSize + cfg.borderSize) * cfg.cs;
    const auto near = [&](const float* p) {
        for (int i = 0; i < 3; ++i) {
            const float lo = cfg.bmin[i] - margin;
            const float hi = cfg.bmax[i] + margin;
            // Written as a negated range so that a NaN coordinate, which fails every comparison,
            // is refused.
            if (!(p[i] >= lo && p[i] <= hi)) return false;
        }
        return true;
    };
    // The index limits keep load()'s order number unique for each tile and layer, and equal width
    // and tile size keep the cell loops of gridsFit() inside the bytes.
    return h.magic == DT_TILECACHE_MAGIC && h.version == DT_TILECACHE_VERSION && h.tx >= 0 &&
           h.tx < m_tilesX && h.ty >= 0 && h.ty < m_tilesZ && h.tlayer >= 0 && h.tlayer < kMaxLayersPerTile &&
           h.width == cfg.tileSize && h.height == cfg.tileSize && h.minx <= h.maxx && h.maxx < h.width &&
           h.miny <= h.maxy && h.maxy < h.height && h.hmin <= h.hmax && near(h.bmin) && near(h.bmax) &&
           h.bmin[0] <= h.bmax[0] && h.bmin[1] <= h.bmax[1] && h.bmin[2] <= h.bmax[2] &&
           size == headerSize + 3 * static_cast<std::size_t>(h.width) * h.height;
}

// Whether a layer's grids hold what a build makes of them, which the tile cache's mesh builder takes on
// trust: floors walkable or not there at all, heights within the layer's range, and connections only
// between two floors of the layer, both ways.
bool TiledNavMesh::gridsFit(const dtTileCacheLayerHeader& h, const unsigned char* grids) {
    // The three grids lie one after another, w * d bytes each: heights, then areas, then
    // connections.
    const int w = h.width;
    const int d = h.height;
    const unsigned char* heights = grids;
    const unsigned char* areas = grids + w * d;
    const unsigned char* cons = areas + w * d;
    const int range = h.hmax - h.hmin;
    // Tests the bounds before it reads, so a connection pointing off the layer's edge counts as
    // leading to no floor.
    const auto floorAt = [&](int x, int z) { return x >= 0 && z >= 0 && x < w && z < d && areas[x + z * w] != 0; };
    // Direction bits in Recast's order: 0 is -x, 1 is +z, 2 is +x, 3 is -z. The opposite is (dir +
    // 2) & 3, so 3 pairs with 1.
    constexpr int kDx[4] = {-1, 0, 1, 0};
    constexpr int kDz[4] = {0, 1, 0, -1};
    for (int z = 0; z < d; ++z) {
        for (int x = 0; x < w; ++x) {
            const int i = x + z * w;
            if (areas[i] == 0) {
                if (cons[i] != 0) return false;
                continue;
            }
            if (areas[i] != RC_WALKABLE_AREA || heights[i] > range) return false;
            for (int dir = 0; dir < 4; ++dir) {
                // Bits 0 to 3 are connections within the layer; Recast keeps the portals to
                // neighbouring tiles in the upper four.
                if (!(cons[i] & (1 << dir))) continue;
                const int nx = x + kDx[dir];
                const int nz = z + kDz[dir];
                // floorAt() has to come first, as it also guards the read of the neighbour's
                // connections.
                if (!floorAt(nx, nz) || !(cons[nx + nz * w] & (1 << ((dir + 2) & 3)))) return false;
            }
        }
    }
    return true;
}

// The cache owns the copy it takes, as it does a built layer.
bool TiledNavMesh::addStoredLayer(const NavMeshLayerBytes& layer) {
    // Allocated with dtAlloc because the free-data flag makes the cache release the buffer with
    // dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, layer.data(), layer.size());
    if (dtStatusSucceed(
            m_tileCache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
        return true;
    // A refused tile stays the caller's, so it is freed here; after a success this would be a
    // double free.
    dtFree(data);
    return false;
}

std::vector<NavMeshLayerBytes> TiledNavMesh::storedLayers() const {
    std::vector<NavMeshLayerBytes> layers;
    if (!m_tileCache) return layers;
    const dtTileCache& cache = *m_tileCache;
    // The cache fills its slots from index 0 upwards and nothing here removes a tile, so slot
    // order is the order of adding, which load() requires.
    for (int i = 0; i < cache.getTileCount(); ++i) {
        const dtCompressedTile* tile = cache.getTile(i);
        // The count covers the cache's whole capacity, so unused slots are skipped.
        if (!tile->header || !tile->data) continue;
        layers.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    return layers;
}

// Hands the tile's layers to the cache in order; the cache frees each one it took.
bool TiledNavMesh::addTileLayers(dtTileCache& cache, TileLayers& tile) {
    // The counter also advances past a layer that was refused, which is freed on the spot. If the
    // second of three fails, taken is 2, both are erased without another free, and the third is
    // left to the destructor.
    bool added = true;
    std::size_t taken = 0;
    for (; taken < tile.layers.size() && added; ++taken) {
        const auto& layer = tile.layers[taken];
        added = dtStatusSucceed(cache.addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
        if (!added) dtFree(layer.data);
    }
    tile.layers.erase(tile.layers.begin(), tile.layers.begin() + static_cast<std::ptrdiff_t>(taken));
    return added;
}

int TiledNavMesh::defaultBuildWorkers() {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into one
    // worker.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void TiledNavMesh::buildAllTileLayers(const rcConfig& cfg, const NavMeshGeometry& geometry, int workers,
                                      std::vector<TileLayers>& tiles) {
    // Also keeps the helper count below from wrapping when it subtracts one from zero tiles.
    if (tiles.empty()) return;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Fetching and raising the counter is one atomic step, so each index goes to a single
        // thread and no slot is written by two.
        for (std::size_t i = next++; i < tiles.size(); i = next++) {
            const int tx = static_cast<int>(i) % m_tilesX;
            const int tz = static_cast<int>(i) / m_tilesX;
            tiles[i].built = buildTileLayers(cfg, tx, tz, geometry, tiles[i]);
        }
    };
    // The calling thread works too, hence the minus one: 4 workers and 2 tiles start 1 helper, and
    // a count of 0 or less starts none.
    const std::size_t helpers = std::min(tiles.size(), static_cast<std::size_t>(std::max(workers, 1))) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break; // no thread to spare: the tiles left are built here
        }
    }
    // Takes whatever tiles are left, so the work is finished even if no helper could be started.
    work();
    // The helpers use this function's locals by reference, so they must end before it returns;
    // joining also makes their results visible to the caller.
    for (std::thread& t : threads)
        t.join();
}

bool TiledNavMesh::initDetour(const rcConfig& cfg, int tilesX, int tilesZ, std::string& error) {
    // Bits needed to number every possible tile layer: 3 x 3 columns of 8 make 72, rounded up to
    // 128, so 7 bits, leaving 15 for polygons.
    const int tileBits = log2Floor(nextPow2(tilesX * tilesZ * kMaxLayersPerTile));
    if (tileBits > kMaxTileBits) {
        error = "the level has too many tiles; raise the tile size or the cell size";
        return false;
    }
    dtTileCacheParams tcp;
    std::memset(&tcp, 0, sizeof(tcp));
    dtVcopy(tcp.orig, cfg.bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    // The cache takes these three in world units, unlike the cell counts of the same names in cfg.
    tcp.walkableHeight = m_settings.agentHeight;
    tcp.walkableRadius = m_settings.agentRadius;
    tcp.walkableClimb = m_settings.maxStepHeight;
    tcp.maxSimplificationError = cfg.maxSimplificationError;
    tcp.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
    tcp.maxObstacles = kMaxCarveObstacles;
    m_tileCache.reset(dtAllocTileCache());
    // The cache keeps pointers to the allocator, compressor and mesh process, so those members
    // have to outlive it; they are declared before it for that reason to hold.
    if (!m_tileCache || dtStatusFailed(m_tileCache->init(&tcp, &m_alloc, &m_compressor, &m_meshProcess))) {
        error = "the tile cache could not be set up";
        return false;
    }

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // Origin and tile size must equal the cache's, or its tiles would land at other places in the
    // mesh.
    dtVcopy(params.orig, cfg.bmin);
    params.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.tileHeight = params.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kRefIndexBits - tileBits);
    m_navMesh.reset(dtAllocNavMesh());
    if (!m_navMesh || dtStatusFailed(m_navMesh->init(&params))) {
        error = "the navigation mesh could not be set up";
        return false;
    }
    m_query.reset(dtAllocNavMeshQuery());
    if (!m_query || dtStatusFailed(m_query->init(m_navMesh.get(), kQueryNodes))) {
        error = "the navigation query could not be set up";
        return false;
    }
    return true;
}

bool TiledNavMesh::buildTileLayers(const rcConfig& base, int tx, int tz, const NavMeshGeometry& geometry,
                                   TileLayers& out) {
    // A private copy, since the base is shared by the workers.
    rcConfig cfg = base;
    const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // With tiles 12 wide and a border of 1.25, tile 1 of a level starting at 0 spans 10.75 to
    // 25.25: 14.5 units, or the 58 cells of cfg.width.
    cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileWidth - border;
    cfg.bmin[2] = base.bmin[2] + static_cast<float>(tz) * tileWidth - border;
    cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileWidth + border;
    cfg.bmax[2] = base.bmin[2] + static_cast<float>(tz + 1) * tileWidth + border;

    // One context per call, with logging and timing off, so threads share none.
    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;

    const auto& verts = geometry.vertices();
    const auto& tris = geometry.triangles();
    // Zero is Recast's null area; the next call marks the triangles whose slope is gentle enough.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), geometry.vertexCount(), tris.data(),
                            geometry.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), geometry.vertexCount(), tris.data(), areas.data(),
                              geometry.triangleCount(), *solid, cfg.walkableClimb))
        return false;
    // This filter can make spans walkable again, so it runs before the ledge and headroom filters,
    // which must have the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return false;
    // The compact form replaces the solid one; releasing it now lowers the peak memory of each
    // worker.
    solid.reset();
    // Obstacles are cut before erosion, so agents keep their radius away from them as from walls. Anything
    // lower than an agent's height under the obstacle is blocked too.
    for (const auto& ob : geometry.obstacles()) {
        // The outline is a flat run of x, y, z values, so a third of its length is the vertex
        // count.
        rcMarkConvexPolyArea(&ctx, ob.outline.data(), static_cast<int>(ob.outline.size() / 3),
                             ob.minY - m_settings.agentHeight, ob.maxY, RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return false;

    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers))
        return false;
    // A column without floors has no layers and still succeeds. The cap matches the eight layers
    // per column that the tile budget counts and fits() accepts.
    for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header;
        // Clears the padding too, so stray stack bytes do not end up in the stored layer.
        std::memset(&header, 0, sizeof(header));
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's tile y is the level's z.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        // On failure the layers already pushed stay with out, whose destructor frees them.
        if (dtStatusFailed(dtBuildTileCacheLayer(&m_compressor, &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &dataSize)))
            return false;
        out.layers.push_back({data, dataSize});
    }
    return true;
}

std::vector<dtObstacleRef> TiledNavMesh::addCarve(const CarveBox& box) {
    // A piece no wider than a quarter tile, turned any way, overlaps at most two tiles on each axis.
    const float maxHalf = static_cast<float>(m_settings.tileSize) * m_settings.cellSize * 0.25f;
    const float piecesX = std::ceil(box.halfExtents.x / maxHalf);
    const float piecesZ = std::ceil(box.halfExtents.z / maxHalf);
    // A box far off the mesh or wider than the cache holds pieces for cuts nothing.
    const auto inside = [](float v) { return std::fabs(v) <= NavMeshLimits::MaxExtent; };
    // The counts are compared as floats before the casts below, since casting a value too large
    // for int is undefined. The negated comparisons also turn NaN away.
    if (!inside(box.center.x) || !inside(box.center.y) || !inside(box.center.z) ||
        !inside(box.halfExtents.y) || !std::isfinite(box.yawRadians) ||
        !(piecesX * piecesZ <= static_cast<float>(kMaxCarveObstacles)))
        return {};
    // A half extent of zero rounds to zero pieces; at least one is kept so the division below is
    // valid.
    const int countX = std::max(1, static_cast<int>(piecesX));
    const int countZ = std::max(1, static_cast<int>(piecesZ));
    // The box's own axes in the world. The pieces keep the box's yaw, so their offsets must turn
    // with it: a quarter turn sends x to -z and z to x.
    const glm::vec3 axisX{std::cos(box.yawRadians), 0.0f, -std::sin(box.yawRadians)};
    const glm::vec3 axisZ{std::sin(box.yawRadians), 0.0f, std::cos(box.yawRadians)};
    CarveBox piece = box;
    piece.halfExtents.x = box.halfExtents.x / static_cast<float>(countX);
    piece.halfExtents.z = box.halfExtents.z / static_cast<float>(countZ);
    std::vector<dtObstacleRef> pieces;
    for (int ix = 0; ix < countX; ++ix) {
        for (int iz = 0; iz < countZ; ++iz) {
            // Odd multiples of the piece's half extent give the centres: a half extent of 7 in 3
            // pieces puts them at about -4.67, 0 and 4.67.
            const float ox = -box.halfExtents.x + piece.halfExtents.x * static_cast<float>(2 * ix + 1);
            const float oz = -box.halfExtents.z + piece.halfExtents.z * static_cast<float>(2 * iz + 1);
            piece.center = box.center + axisX * ox + axisZ * oz;
            const dtObstacleRef ref = addPiece(piece);
            // All or nothing: the pieces already queued are taken back, so the caller does not get
            // a partly carved box.
            if (!ref) {
                removeCarve(pieces);
                return {};
            }
            pieces.push_back(ref);
        }
    }
    return pieces;
}

dtObstacleRef TiledNavMesh::addPiece(const CarveBox& piece) {
    dtObstacleRef ref = 0;
    dtStatus status =
        m_tileCache->addBoxObstacle(&piece.center.x, &piece.halfExtents.x, piece.yawRadians, &ref);
    // A full obstacle pool reports another status and is not retried, as flushing would not make
    // room. The flush here means earlier carves can show in the mesh before the caller's own
    // flush().
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The request queue is full: apply what is queued and ask again.
        flush();
        status = m_tileCache->addBoxObstacle(&piece.center.x, &piece.halfExtents.x, piece.yawRadians, &ref);
    }
    // Zero is Detour's null obstacle reference, which addCarve() reads as failure.
    return dtStatusSucceed(status) ? ref : 0;
}

void TiledNavMesh::removeCarve(const std::vector<dtObstacleRef>& pieces) {
    for (dtObstacleRef ref : pieces) {
        // Removals share the request queue with additions, so a full queue is emptied and the same
        // reference asked for once more.
        if (dtStatusDetail(m_tileCache->removeObstacle(ref), DT_BUFFER_TOO_SMALL)) {
            flush();
            m_tileCache->removeObstacle(ref);
        }
    }
}

void TiledNavMesh::flush() {
    bool upToDate = false;
    for (int pass = 0; pass < kMaxFlushPasses && !upToDate; ++pass) {
        // Each update does a part of the pending work and sets the flag once nothing is left. A
        // failure ends the loop, and so does the pass limit, so the loop cannot run forever.
        if (dtStatusFailed(m_tileCache->update(0.0f, m_navMesh.get(), &upToDate))) break;
    }
}

} // namespace engine
