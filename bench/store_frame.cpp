// Cost of one store frame: 50 customers and staff walking the navigation mesh of a store-sized floor
// (30 x 20 m, dining tables and a counter) while 200 delivery boxes lie stacked along the front wall as
// dynamic bodies.

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include "bench/StoreLayout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int kAgents = 50;
constexpr int kBoxes = 200;

// The store's navigation floor, with a solid ground for the boxes to land on.
void buildFloor(Engine& engine) {
    benchstore::buildStoreNavigation(engine);
    GameObject* ground = engine.createObject("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({30, 1, 20});
}

// Two layers of 20 x 5 boxes of half a metre along the front wall, dropped a little above the floor.
void stackBoxes(Engine& engine) {
    for (int i = 0; i < kBoxes; ++i) {
        const int column = i % 20, row = (i / 20) % 5, level = i / 100;
        GameObject* box = engine.createObject("Box");
        box->transform().setPosition({-11.4f + 1.2f * static_cast<float>(column),
                                      0.3f + 0.6f * static_cast<float>(level),
                                      -9.5f + 0.6f * static_cast<float>(row)});
        box->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
        box->addComponent<Rigidbody>();
    }
}

glm::vec3 randomPoint(Engine& engine) {
    const auto point = Navigation::of(engine).samplePosition(
        {engine.random().range(-14.0f, 14.0f), 0, engine.random().range(-9.0f, 9.0f)}, 1.5f);
    return point ? *point : glm::vec3(0.0f);
}

std::vector<NavMeshAgent*> addAgents(Engine& engine) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* go = engine.createObject("Customer");
        go->transform().setPosition(randomPoint(engine));
        NavMeshAgent* agent = go->addComponent<NavMeshAgent>();
        agent->radius = 0.3f;
        agent->speed = 2.0f;
        agent->stoppingDistance = 0.2f;
        agents.push_back(agent);
    }
    return agents;
}

// Agents that arrived walk on to a new spot, as customers and staff keep doing all day.
void walkOn(Engine& engine, const std::vector<NavMeshAgent*>& agents) {
    for (NavMeshAgent* agent : agents) {
        if (agent->remainingDistance() <= agent->stoppingDistance) agent->SetDestination(randomPoint(engine));
    }
}

void BM_StoreFrame(benchmark::State& state) {
    Engine engine(benchstore::quietSettings());
    buildFloor(engine);
    stackBoxes(engine);
    const std::vector<NavMeshAgent*> agents = addAgents(engine);
    // The mesh is built and the boxes have landed before the timing starts.
    for (int frame = 0; frame < 60; ++frame) {
        walkOn(engine, agents);
        engine.runFrame();
    }
    // The game-side navigation calls (arrival checks, new destinations) are part of the frame's cost.
    for (auto _ : state) {
        walkOn(engine, agents);
        engine.runFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
