#pragma once

#include "engine/core/Engine.h"
#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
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

    // The shipped service holder, whose object pool loads the shipped effect templates.
    game::ObjectPoolManager* shippedPool() {
        engine::Resources::of(engine()).instantiate("Services/Managers");
        game::Managers* managers = game::Managers::Instance();
        return managers ? managers->ObjectPool() : nullptr;
    }
    template <class T> T* popup(game::QVObjectPoolItemType type) {
        game::ObjectPoolManager* pool = game::Managers::Instance()->ObjectPool();
        return pool->PopupObject<T>(type, nullptr);
    }
};

} // namespace effecttest
