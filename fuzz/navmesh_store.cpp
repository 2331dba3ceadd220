#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavMeshBoxes.h"
#include "engine/navigation/NavMeshBuildKey.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/StoredNavMesh.h"
#include "engine/navigation/TiledNavMesh.h"

#include <DetourNavMeshQuery.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// A stored navigation mesh is read at start from the data folder. Damage is caught by the file's checksum;
// what this looks for is a file whose checksum holds but whose layers lie, so each input is also read
// sealed with a right checksum, against the shipped city's geometry (the corpus is the shipped file).
// Whatever it holds, it is refused with a reason or loads into a mesh that answers queries and carves.
namespace {

struct City {
    engine::NavMeshGeometry geometry;
    engine::NavMeshBuildSettings settings;
    std::uint64_t key = 0;
};

const City& shippedCity() {
    static const City city = [] {
        City c;
        std::ifstream file(std::string(PIZZERIA_SOURCE_DIR) + "/data/resources/Prefabs/Element/QVPfCity1.json");
        const auto document = nlohmann::json::parse(file, nullptr, false);
        if (document.is_discarded()) std::abort();
        engine::EngineSettings settings;
        settings.echoLog = false;
        settings.logLevel = engine::LogLevel::Off;
        engine::Engine e(settings);
        engine::FieldReader reader(e, engine::ComponentRegistry::of(e), engine::Resources::of(e));
        reader.setLocation("fuzz", "", nullptr);
        engine::NavMeshData data;
        if (!engine::FieldConverter<engine::NavMeshData>::read(
                document["objects"][0]["components"][0]["fields"]["_navmeshData"], data, reader))
            std::abort();
        // Placed as the gameplay task adds the city's set: at the origin, unturned.
        const glm::quat unturned(1.0f, 0.0f, 0.0f, 0.0f);
        for (const engine::NavMeshBox& box : data.walkables)
            c.geometry.addWalkable(engine::navMeshBoxPlaced(box, glm::vec3(0.0f), unturned));
        for (const engine::NavMeshBox& box : data.obstacles)
            c.geometry.addObstacle(engine::navMeshBoxPlaced(box, glm::vec3(0.0f), unturned));
        c.settings = data.settings;
        c.key = engine::NavMeshBuildKey::of(c.geometry, c.settings);
        return c;
    }();
    return city;
}

void readStored(const std::vector<std::uint8_t>& bytes) {
    const City& city = shippedCity();
    std::vector<engine::NavMeshLayerBytes> layers;
    std::string error;
    if (!engine::StoredNavMesh::decode(bytes, city.key, layers, error)) {
        if (error.empty()) __builtin_trap();
        return;
    }
    engine::TiledNavMesh mesh;
    if (!mesh.load(city.geometry, city.settings, layers, error)) {
        if (error.empty()) __builtin_trap();
        return;
    }
    const float centre[3] = {0.0f, 0.0f, 0.0f};
    const float extents[3] = {20.0f, 4.0f, 20.0f};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh.query().findNearestPoly(centre, extents, &mesh.filter(), &ref, nearest);
    const auto pieces = mesh.addCarve({{1.0f, 0.5f, 1.0f}, {2.0f, 1.0f, 1.0f}, 0.3f});
    mesh.flush();
    mesh.removeCarve(pieces);
    mesh.flush();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    readStored(bytes);
    if (bytes.size() < 8) return 0;
    bytes.resize(bytes.size() - 8);
    const std::uint64_t sum = engine::StoredNavMesh::checksum(bytes);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    readStored(bytes);
    return 0;
}
