#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A fresh engine per test, with a pinned seed, a quiet log and logged errors failing the test.
class EngineTest : public ::testing::Test {
public:
    static engine::EngineSettings defaultSettings();
    // The default settings on a data folder of fixtures.
    static engine::EngineSettings settingsOn(const std::string& dataPath);

protected:
    void SetUp() override;
    void TearDown() override;
    // A new engine with these settings in place of the current one, booted, its logged errors failing the
    // test unless allowed.
    void startEngine(const engine::EngineSettings& settings);
    engine::Engine& engine() { return *m_engine; }
    // Tests that expect errors switch the failure off.
    void allowLoggedErrors() { m_allowErrors = true; }

    std::unique_ptr<engine::Engine> m_engine;
    bool m_allowErrors = false;
};

} // namespace testsupport
