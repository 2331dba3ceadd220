#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// One tile-cache layer as the build made it: Detour's layer header followed by its grids.
using NavMeshLayerBytes = std::vector<std::uint8_t>;

// The file a built navigation mesh is stored in, so a run loads it instead of rasterising the level again:
// the build key it was made under and the tile cache's layers in the order the build added them, closed by
// a checksum over everything before it. Little-endian whatever the machine.
//   "PNAV" | u32 format | u64 key | u32 layer count | (u32 size, bytes) per layer | u64 checksum
// Reading checks the magic, the format, the key, every count and size against the bytes there are and
// the checksum; whether each layer fits the mesh is TiledNavMesh::load's to judge.
class StoredNavMesh {
public:
    static constexpr std::uint32_t kFormat = 1;
    // More layers than any mesh within the navigation limits holds (2,048 tiles of 8 layers).
    static constexpr std::size_t kMaxLayers = 2048 * 8;
    // A layer's header and three grids of at most 255 x 255 cells.
    static constexpr std::size_t kMaxLayerSize = 64 + 3 * 255 * 255;

    static std::vector<std::uint8_t> encode(std::uint64_t key, const std::vector<NavMeshLayerBytes>& layers);
    // False with the reason when the bytes are not a whole stored mesh made under `key`.
    static bool decode(std::span<const std::uint8_t> bytes, std::uint64_t key,
                       std::vector<NavMeshLayerBytes>& layers, std::string& error);
    // What closes a file: a sum over every byte before it.
    static std::uint64_t checksum(std::span<const std::uint8_t> bytes);
    // The file's name for a key: sixteen hex digits and ".navmesh".
    static std::string fileName(std::uint64_t key);
};

} // namespace engine
