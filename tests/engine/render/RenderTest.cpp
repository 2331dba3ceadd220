/*
 * Builds the fixture behind the render tests: an engine on the fixtures folder with its components
 * registered and its logged errors copied into a list.
 */
#include "tests/engine/render/RenderTest.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TestFolders.h"

#include <algorithm>

namespace rendertest {

std::string fixturesPath() {
    return testsupport::sourceFolder("tests/engine/render/fixtures");
}

RenderTest::RenderTest() : engine(testsupport::EngineTest::settingsOn(fixturesPath())) {
    engine::registerEngineComponents(registry());
    engine.log().setErrorHook([this](const std::string& text) { errors.push_back(text); });
}

engine::DocumentResult RenderTest::load(const std::string& json) {
    // The parser throws on malformed JSON, so a typo in a test's document shows up before any
    // loading starts.
    return engine::loadDocument(engine, nlohmann::json::parse(json), "inline");
}

bool RenderTest::loggedError(const std::string& fragment) const {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

} // namespace rendertest
