#pragma once

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/data/EngineComponents.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rendertest {

std::string fixturesPath();

// A run on the render fixtures with the engine components registered. Logged errors are collected, and
// a test that expects none checks errors() is empty.
class RenderTest : public ::testing::Test {
protected:
    RenderTest();

    engine::ComponentRegistry& registry() { return engine::ComponentRegistry::of(engine); }
    engine::DocumentResult load(const std::string& json);
    engine::GameObject* make(const std::string& name) { return engine.createObject(name); }
    bool loggedError(const std::string& fragment) const;

    engine::Engine engine;
    std::vector<std::string> errors;
};

} // namespace rendertest
