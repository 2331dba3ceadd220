#pragma once

#include "engine/core/Engine.h"
#include "engine/data/Documents.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace effecttest {

// Frames at the default 60 fps.
constexpr int kFps = 60;
inline int Frames(double seconds) {
    return static_cast<int>(seconds * kFps + 0.5);
}

class EffectTest : public testsupport::EngineTest {
protected:
    // Builds and wakes a one-root document given as JSON text.
    engine::GameObject* load(const std::string& json) {
        engine::DocumentResult result = engine::loadDocument(engine(), nlohmann::json::parse(json), "test");
        EXPECT_TRUE(result.ok());
        return result.ok() && !result.roots.empty() ? result.roots.front().get() : nullptr;
    }
    void run(double seconds) { engine().runFrames(Frames(seconds)); }
};

} // namespace effecttest
