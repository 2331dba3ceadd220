#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// A quiet log and a pinned seed: what every test run's settings start from.
inline engine::EngineSettings quietSettings(std::uint32_t seed = 1) {
    engine::EngineSettings s;
    s.echoLog = false;
    s.seed = seed;
    return s;
}

// A quiet run on a data folder that saves into a folder of the test's own.
inline engine::EngineSettings savingSettings(std::uint32_t seed, const std::string& dataPath,
                                             const std::filesystem::path& saves) {
    engine::EngineSettings s = quietSettings(seed);
    s.dataPath = dataPath;
    s.persistentDataPath = saves.string();
    return s;
}

// Every error the run logs fails the running test, unless `allowed` is set by then.
inline void failOnLoggedErrors(engine::Engine& run, const bool& allowed) {
    run.log().setErrorHook([&allowed](const std::string& text) {
        if (!allowed) ADD_FAILURE() << "logged error: " << text;
    });
}

} // namespace testsupport
