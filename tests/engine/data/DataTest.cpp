/*
 * Sets up the shared data fixture: an engine on the fixtures folder, with engine and test
 * components registered and scene documents installed.
 */
#include "tests/engine/data/DataTest.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TestFolders.h"

namespace datatest {

void registerTestComponents(engine::ComponentRegistry& registry) {
    registry.add<Mover>("Mover");
    registry.add<FastMover>("FastMover");
    registry.add<Recorder>("Recorder");
    registry.add<Holder>("Holder");
    registry.add<Marker>("Marker");
}

std::string fixturesPath() {
    return testsupport::sourceFolder("tests/engine/data/fixtures");
}

DataTest::DataTest() : engine(testsupport::EngineTest::settingsOn(fixturesPath())) {
    engine::registerEngineComponents(registry());
    registerTestComponents(registry());
    engine::SceneDocuments::install(engine);
}

// Parsing throws on malformed JSON before the loader runs, so pass well-formed text; errors report
// the document as "inline".
engine::DocumentResult DataTest::load(const std::string& json) {
    return engine::loadDocument(engine, nlohmann::json::parse(json), "inline");
}

} // namespace datatest
