// Cost of a frame with 200 dynamic boxes on a floor, while they fall and collide and once they rest.

#include "engine/physics/Physics.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kBoxes = 200;

std::unique_ptr<engine::Engine> makeScene() {
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = 1;
    auto e = std::make_unique<engine::Engine>(settings);
    engine::GameObject* floor = e->createObject("floor");
    floor->transform().setPosition({0.0f, -0.5f, 0.0f});
    floor->addComponent<engine::BoxCollider>()->setSize({40.0f, 1.0f, 40.0f});
    // Two layers of a 10 x 10 grid, a little apart and a little above the floor, so they drop and touch.
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject* box = e->createObject("box");
        const int row = i % 10, column = (i / 10) % 10, level = i / 100;
        box->transform().setPosition({row * 1.5f - 7.0f, 1.0f + level * 1.5f, column * 1.5f - 7.0f});
        box->transform().setEulerAngles({0.0f, static_cast<float>(i * 7 % 90), 0.0f});
        box->addComponent<engine::BoxCollider>();
        box->addComponent<engine::Rigidbody>();
    }
    return e;
}

// The first two seconds after the drop, every box awake; the scene is rebuilt outside the timing.
void BM_PhysicsFrameFalling(benchmark::State& state) {
    std::unique_ptr<engine::Engine> scene;
    int frame = 0;
    for (auto _ : state) {
        if (!scene || frame == 120) {
            state.PauseTiming();
            scene.reset();
            scene = makeScene();
            frame = 0;
            state.ResumeTiming();
        }
        scene->runFrame();
        ++frame;
    }
}
BENCHMARK(BM_PhysicsFrameFalling)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrameResting(benchmark::State& state) {
    std::unique_ptr<engine::Engine> scene = makeScene();
    scene->runFor(6.0);
    for (auto _ : state)
        scene->runFrame();
}
BENCHMARK(BM_PhysicsFrameResting)->Unit(benchmark::kMicrosecond);

void BM_PhysicsRaycastAmongBoxes(benchmark::State& state) {
    std::unique_ptr<engine::Engine> scene = makeScene();
    scene->runFor(6.0);
    engine::Physics& physics = engine::Physics::get(*scene);
    float x = -7.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.raycast({x, 10.0f, -7.0f}, {0.0f, -1.0f, 0.0f}));
        x = x > 7.0f ? -7.0f : x + 0.37f;
    }
}
BENCHMARK(BM_PhysicsRaycastAmongBoxes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
