// Cost of one frame of navigation: 50 agents walking a store-sized floor (30 x 20 m) set with tables.

#include "engine/navigation/Navigation.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"

#include "bench/StoreLayout.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kAgents = 50;

void buildStore(Engine& engine) {
    benchstore::buildStoreNavigation(engine);
}

// Both coordinates are drawn inside braces, which C++ evaluates left to right, so x always takes
// its random number before z and a given generator state gives the same point. The draw is then
// snapped to the mesh within 1.5 m; when nothing is that near, the origin is returned without
// being checked against the mesh.
glm::vec3 randomPoint(Engine& engine) {
    const auto point = Navigation::of(engine).samplePosition(
        {engine.random().range(-14.0f, 14.0f), 0, engine.random().range(-9.0f, 9.0f)}, 1.5f);
    return point ? *point : glm::vec3(0.0f);
}

void BM_FiftyAgentsFrame(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    buildStore(engine);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* go = engine.createObject("Customer");
        // The agent component is added only after the object stands at its sampled spot, so it
        // never starts from the default position.
        go->transform().setPosition(randomPoint(engine));
        NavMeshAgent* agent = go->addComponent<NavMeshAgent>();
        agent->radius = 0.3f;
        agent->speed = 2.0f;
        agent->stoppingDistance = 0.2f;
        agents.push_back(agent);
    }
    for (auto _ : state) {
        // Agents that arrived walk on to a new spot, as customers and staff keep doing all day.
        state.PauseTiming();
        // With a stopping distance of 0.2, an agent with 0.15 left gets a new target, while one
        // with 0.5 left keeps walking.
        for (NavMeshAgent* agent : agents) {
            if (agent->remainingDistance() <= agent->stoppingDistance)
                agent->SetDestination(randomPoint(engine));
        }
        state.ResumeTiming();
        engine.runFrame();
    }
    // Counts agent-frames: 1,000 iterations report 50,000 items.
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_FiftyAgentsFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildStoreMesh(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    buildStore(engine);
    Navigation& nav = Navigation::of(engine);
    for (auto _ : state) {
        // Marking the mesh dirty each round keeps later rounds from merely asking about an
        // up-to-date mesh.
        nav.markDirty();
        benchmark::DoNotOptimize(nav.hasNavMesh());
    }
}
BENCHMARK(BM_BuildStoreMesh)->Unit(benchmark::kMillisecond);

void BM_PathAcrossStore(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    buildStore(engine);
    Navigation& nav = Navigation::of(engine);
    // One path object is reused as the output of every search.
    NavMeshPath path;
    for (auto _ : state)
        benchmark::DoNotOptimize(nav.calculatePath({-14, 0, -9}, {14, 0, 7}, path));
}
BENCHMARK(BM_PathAcrossStore)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
