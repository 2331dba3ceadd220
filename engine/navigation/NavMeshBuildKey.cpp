/*
 * Folds the build settings and the gathered geometry into one running hash. Each value is widened
 * to 64 bits and fed in byte by byte, so the result depends on the order of the calls as well as
 * on the values. Adding, dropping or reordering a field here therefore changes the keys of
 * unchanged content.
 */
#include "engine/navigation/NavMeshBuildKey.h"

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/util/Fnv1a.h"

#include <DetourTileCacheBuilder.h>

#include <bit>
#include <vector>

namespace engine {

namespace {

class KeyWriter {
public:
    // Shifting takes the low byte first, so the key does not depend on the machine's byte order.
    void add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            m_hash.add(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void add(float value) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    template <class T> void addAll(const std::vector<T>& values) {
        // The count goes in first, so moving a value from the end of one list to the start of the
        // next gives different input.
        add(static_cast<std::uint64_t>(values.size()));
        for (const T& v : values)
            add(v);
    }
    std::uint64_t value() const { return m_hash.value(); }

private:
    Fnv1a m_hash;
};

} // namespace

std::uint64_t NavMeshBuildKey::of(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    KeyWriter key;
    key.add(static_cast<std::uint64_t>(kBuilderVersion));
    key.add(DT_TILECACHE_VERSION);
    key.add(settings.agentRadius);
    key.add(settings.agentHeight);
    key.add(settings.maxStepHeight);
    key.add(settings.maxSlope);
    key.add(settings.cellSize);
    key.add(settings.cellHeight);
    key.add(settings.tileSize);
    key.addAll(geometry.vertices());
    key.addAll(geometry.triangles());
    key.add(static_cast<std::uint64_t>(geometry.obstacles().size()));
    for (const ObstacleFootprint& obstacle : geometry.obstacles()) {
        key.addAll(obstacle.outline);
        key.add(obstacle.minY);
        key.add(obstacle.maxY);
    }
    const glm::vec3 lo = geometry.boundsMin();
    const glm::vec3 hi = geometry.boundsMax();
    for (float v : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z})
        key.add(v);
    return key.value();
}

} // namespace engine
