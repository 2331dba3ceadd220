#include "tests/support/EngineTest.h"

#include "game/registry/GameBoot.h"

namespace testsupport {

engine::EngineSettings EngineTest::defaultSettings() {
    engine::EngineSettings s;
    s.echoLog = false;
    s.seed = 12345;
    s.callRecordLimit = 100000; // tests look at whole histories
    return s;
}

void EngineTest::SetUp() {
    startEngine(defaultSettings());
}

void EngineTest::startEngine(const engine::EngineSettings& settings) {
    m_engine.reset();
    m_engine = std::make_unique<engine::Engine>(settings);
    m_engine->log().setErrorHook([this](const std::string& text) {
        if (!m_allowErrors) ADD_FAILURE() << "logged error: " << text;
    });
    ASSERT_TRUE(game::bootGame(*m_engine));
}

void EngineTest::TearDown() {
    m_engine.reset();
}

} // namespace testsupport
