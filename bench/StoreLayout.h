#pragma once

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"

namespace benchstore {

inline engine::EngineSettings quietSettings() {
    engine::EngineSettings s;
    s.echoLog = false;
    s.seed = 1;
    return s;
}

// A store-sized floor (30 x 20 m) marked for the navigation mesh: a grid of 4 x 3 dining tables, 1.2 m
// square, and a counter along the back wall. Returns the surface's object.
inline engine::GameObject* buildStoreNavigation(engine::Engine& engine) {
    using namespace engine;
    GameObject* store = engine.createObject("Store");
    store->addComponent<NavMeshSurface>();
    engine.createObject("Floor", &store->transform())->addComponent<NavMeshWalkable>()->size = {30, 0, 20};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            GameObject* table = engine.createObject("Table", &store->transform());
            table->transform().setPosition(
                {-9.0f + 6.0f * static_cast<float>(col), 0.4f, -5.0f + 5.0f * static_cast<float>(row)});
            table->addComponent<NavMeshObstacleBox>()->size = {1.2f, 0.8f, 1.2f};
        }
    }
    GameObject* counter = engine.createObject("Counter", &store->transform());
    counter->transform().setPosition({0, 0.5f, 8.5f});
    counter->addComponent<NavMeshObstacleBox>()->size = {12, 1, 1};
    return store;
}

} // namespace benchstore
