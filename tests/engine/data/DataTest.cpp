#include "tests/engine/data/DataTest.h"

#include "tests/support/EngineTest.h"

#include <filesystem>

namespace datatest {

void registerTestComponents(engine::ComponentRegistry& registry) {
    registry.add<Mover>("Mover");
    registry.add<FastMover>("FastMover");
    registry.add<Recorder>("Recorder");
    registry.add<Holder>("Holder");
    registry.add<Marker>("Marker");
}

std::string fixturesPath() {
    return (std::filesystem::path(PIZZERIA_SOURCE_DIR) / "tests/engine/data" / "fixtures").string();
}

namespace {
engine::EngineSettings settings() {
    engine::EngineSettings s = testsupport::EngineTest::defaultSettings();
    s.dataPath = fixturesPath();
    return s;
}
} // namespace

DataTest::DataTest() : engine(settings()) {
    engine::registerEngineComponents(registry());
    registerTestComponents(registry());
    engine::SceneDocuments::install(engine);
}

engine::DocumentResult DataTest::load(const std::string& json) {
    return engine::loadDocument(engine, nlohmann::json::parse(json), "inline");
}

} // namespace datatest
