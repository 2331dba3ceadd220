#include "tests/engine/render/RenderTest.h"

#include "tests/support/EngineTest.h"

#include <algorithm>
#include <filesystem>

namespace rendertest {

std::string fixturesPath() {
    return (std::filesystem::path(PIZZERIA_SOURCE_DIR) / "tests/engine/render" / "fixtures").string();
}

namespace {
engine::EngineSettings settings() {
    engine::EngineSettings s = testsupport::EngineTest::defaultSettings();
    s.dataPath = fixturesPath();
    return s;
}
} // namespace

RenderTest::RenderTest() : engine(settings()) {
    engine::registerEngineComponents(registry());
    engine.log().setErrorHook([this](const std::string& text) { errors.push_back(text); });
}

engine::DocumentResult RenderTest::load(const std::string& json) {
    return engine::loadDocument(engine, nlohmann::json::parse(json), "inline");
}

bool RenderTest::loggedError(const std::string& fragment) const {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

} // namespace rendertest
