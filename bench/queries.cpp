// Cost of the queries the store makes every frame, as the scene around them fills: a raycast, an overlap
// and a character move among 200 to 20,000 colliders (a handful of which move each frame), a
// samplePosition among 40 and 400 carving obstacles, and a UI raycast over 20 world-space bubbles among
// 200 to 20,000 objects. Each query touches the same few things whatever the scene's size.

#include "bench/RatioReporter.h"
#include "bench/StoreLayout.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// Boxes on a square grid 3 m apart around the origin; the queries look near the origin.
struct ColliderScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(benchstore::quietSettings());
    std::vector<BoxCollider*> boxes;

    explicit ColliderScene(int count) {
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int i = 0; i < count; ++i) {
            GameObject* box = engine->createObject("Box");
            box->transform().setPosition({3.0f * static_cast<float>(i % side - side / 2), 0.5f,
                                          3.0f * static_cast<float>(i / side - side / 2)});
            boxes.push_back(box->addComponent<BoxCollider>());
        }
        // Bullet's world is built outside the timing, as it is long before the store's first query.
        engine->runFrame();
        Physics::get(*engine).syncTransforms();
    }

    // The same few boxes move every query, as carried trays and opening doors do every frame.
    void moveSome(int iteration) {
        for (std::size_t k = 0; k < 4; ++k)
            boxes[k]->transform().translate({0.0f, iteration % 2 ? 0.01f : -0.01f, 0.0f}, true);
    }
};

void BM_RaycastAmongColliders(benchmark::State& state) {
    ColliderScene scene(static_cast<int>(state.range(0)));
    Physics& physics = Physics::get(*scene.engine);
    int iteration = 0;
    for (auto _ : state) {
        scene.moveSome(iteration++);
        benchmark::DoNotOptimize(physics.raycast({0.2f, 10.0f, 0.2f}, {0.0f, -1.0f, 0.0f}));
    }
}
BENCHMARK(BM_RaycastAmongColliders)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_OverlapAmongColliders(benchmark::State& state) {
    ColliderScene scene(static_cast<int>(state.range(0)));
    Physics& physics = Physics::get(*scene.engine);
    int iteration = 0;
    for (auto _ : state) {
        scene.moveSome(iteration++);
        benchmark::DoNotOptimize(physics.overlapSphere({1.5f, 0.5f, 0.0f}, 2.0f));
    }
}
BENCHMARK(BM_OverlapAmongColliders)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_CharacterMoveAmongColliders(benchmark::State& state) {
    ColliderScene scene(static_cast<int>(state.range(0)));
    GameObject* walker = scene.engine->createObject("Walker");
    walker->transform().setPosition({1.5f, 1.0f, 1.5f});
    auto* controller = walker->addComponent<CharacterController>();
    int iteration = 0;
    for (auto _ : state) {
        scene.moveSome(iteration);
        controller->move({iteration++ % 2 ? 0.05f : -0.05f, 0.0f, 0.0f});
    }
}
BENCHMARK(BM_CharacterMoveAmongColliders)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The store floor, with `count` carving obstacles (crates, mops, opened doors) spread across it.
void BM_SamplePositionAmongCarvers(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    GameObject* store = benchstore::buildStoreNavigation(engine);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* crate = engine.createObject("Crate", &store->transform());
        crate->transform().setPosition(
            {-14.0f + 0.7f * static_cast<float>(i % 40), 0.25f, -9.5f + 0.9f * static_cast<float>(i / 40)});
        auto* obstacle = crate->addComponent<NavMeshObstacleBox>();
        obstacle->size = {0.3f, 0.5f, 0.3f};
        obstacle->carve = true;
    }
    Navigation& navigation = Navigation::of(engine);
    engine.runFrame();
    float x = -2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(navigation.samplePosition({x, 0.0f, 3.0f}, 1.0f));
        x = x > 2.0f ? -2.0f : x + 0.13f;
    }
}
BENCHMARK(BM_SamplePositionAmongCarvers)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

// Twenty speech bubbles on one world-space canvas seen by the main camera, among `count` plain objects.
void BM_UiRaycastOverWorldBubbles(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    for (int i = 0; i < state.range(0); ++i)
        engine.createObject("Prop");
    GameObject* eye = engine.createObject("Camera");
    eye->setTag(Camera::kMainCameraTag);
    eye->addComponent<Camera>();
    eye->transform().setPosition({0.0f, 0.0f, -10.0f});
    engine.createObject("EventSystem")->addComponent<EventSystem>();
    RectTransform* bubbles = createUiObject(engine, "Bubbles");
    bubbles->gameObject().addComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    bubbles->setSizeDelta({20.0f, 20.0f});
    for (int i = 0; i < 20; ++i) {
        RectTransform* bubble = createUiObject(engine, "Bubble", &bubbles->transform());
        bubble->setSizeDelta({0.8f, 0.5f});
        bubble->transform().setLocalPosition(
            {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 0.0f});
        bubble->gameObject().addComponent<Image>();
    }
    engine.runFrame();
    EventSystem* events = EventSystem::current(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(events->raycastAll({960.0f, 540.0f}));
}
BENCHMARK(BM_UiRaycastOverWorldBubbles)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchratio::runAll(argc, argv);
}
