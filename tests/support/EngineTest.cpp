/*
 * Gives each test its own booted engine and drops it afterwards; every start goes through
 * startEngine, so a test may also restart with other settings.
 */
#include "tests/support/EngineTest.h"

#include "game/registry/GameBoot.h"
#include "tests/support/RunSettings.h"

namespace testsupport {

engine::EngineSettings EngineTest::defaultSettings() {
    engine::EngineSettings s = quietSettings(12345);
    s.callRecordLimit = 100000; // tests look at whole histories
    return s;
}

engine::EngineSettings EngineTest::settingsOn(const std::string& dataPath) {
    engine::EngineSettings s = defaultSettings();
    s.dataPath = dataPath;
    return s;
}

void EngineTest::SetUp() {
    startEngine(defaultSettings());
}

void EngineTest::startEngine(const engine::EngineSettings& settings) {
    // Ends the old engine first; the assignment alone would build the new one while the old still
    // lived.
    m_engine.reset();
    m_engine = std::make_unique<engine::Engine>(settings);
    failOnLoggedErrors(*m_engine, m_allowErrors);
    ASSERT_TRUE(game::bootGame(*m_engine));
}

void EngineTest::TearDown() {
    m_engine.reset();
}

} // namespace testsupport
