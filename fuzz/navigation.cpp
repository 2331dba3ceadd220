#include "engine/navigation/Navigation.h"
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/TiledNavMesh.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

// Navigation data is written by hand in documents ({"settings": {...}, "walkables": [...], "obstacles":
// [...]}). Read as a document reads it, it is either taken or refused with a reason; whatever part of it was
// read, the build either makes a mesh or says why, and never crashes or runs away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = 1;
    settings.logLevel = engine::LogLevel::Off;
    engine::Engine e(settings);
    engine::FieldReader reader(e, engine::ComponentRegistry::of(e), engine::Resources::of(e));
    reader.setLocation("fuzz", "", nullptr);
    engine::NavMeshData navData;
    const bool taken = engine::FieldConverter<engine::NavMeshData>::read(json, navData, reader);
    if (!taken && !reader.failed()) __builtin_trap();

    // The build is guarded on its own too: what a refused document had read so far goes in unchecked.
    engine::NavMeshGeometry geometry;
    for (const engine::NavMeshBox& box : navData.walkables)
        geometry.addWalkable(box);
    for (const engine::NavMeshBox& box : navData.obstacles)
        geometry.addObstacle(box);
    engine::TiledNavMesh mesh;
    std::string error;
    if (!mesh.build(geometry, navData.settings, error, 1) && error.empty()) __builtin_trap();
    if (!taken) return 0;

    engine::Navigation& navigation = engine::Navigation::of(e);
    navigation.addNavMeshData(navData, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::NavMeshPath path;
    const glm::vec3 from = navData.walkables.empty() ? glm::vec3(0.0f) : navData.walkables.front().position;
    const glm::vec3 to = navData.walkables.empty() ? glm::vec3(0.0f) : navData.walkables.back().position;
    navigation.calculatePath(from, to, path);
    navigation.samplePosition(to, 1.0f);
    return 0;
}
