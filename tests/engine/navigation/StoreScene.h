/*
 * Base fixture for navigation tests: it owns one engine and puts a store floor, boxes and agents
 * into it as game objects. Boxes become children of the store if makeStore has run before makeBox.
 * Once the scene stands, runUntil steps the engine frame by frame until a condition such as
 * arrived holds, and the two distance helpers measure positions across the floor.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/Navigation.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace navtest {

// A store-sized floor (30 x 20 m, centred on the origin) marked for the navigation mesh, with helpers to
// put tables, walls and agents on it.
class StoreScene : public ::testing::Test {
protected:
    engine::GameObject* makeStore() {
        store = engine.createObject("Store");
        surface = store->addComponent<engine::NavMeshSurface>();
        auto* floor =
            engine.createObject("Floor", &store->transform())->addComponent<engine::NavMeshWalkable>();
        floor->size = {30.0f, 0.0f, 20.0f};
        return store;
    }

    engine::NavMeshObstacleBox* makeBox(const glm::vec3& position, const glm::vec3& size, bool carve,
                                        float yawDegrees = 0.0f) {
        engine::GameObject* go = engine.createObject("Box", store ? &store->transform() : nullptr);
        go->transform().setPosition(position);
        go->transform().setEulerAngles({0.0f, yawDegrees, 0.0f});
        auto* box = go->addComponent<engine::NavMeshObstacleBox>();
        box->size = size;
        box->carve = carve;
        return box;
    }

    engine::NavMeshAgent* makeAgent(const std::string& name, const glm::vec3& position) {
        engine::GameObject* go = engine.createObject(name);
        go->transform().setPosition(position);
        return go->addComponent<engine::NavMeshAgent>();
    }

    engine::Navigation& nav() { return engine::Navigation::of(engine); }

    static bool arrived(engine::NavMeshAgent& agent) {
        // The order matters: the remaining distance is read only after the path is no longer
        // pending, so an agent still waiting for its path cannot count as arrived.
        return agent.isActiveAndEnabled() && !agent.pathPending() &&
               agent.remainingDistance() <= agent.stoppingDistance;
    }

    // Runs frames until `done` holds or `seconds` pass; false on time-out.
    bool runUntil(const std::function<bool()>& done, double seconds,
                  const std::function<void()>& eachFrame = {}) {
        // Rounded down: 0.5 s at 60 fps gives 30 frames. A time shorter than one frame runs none
        // and returns false without asking `done`.
        const int frames = static_cast<int>(seconds * engine.time().fps);
        for (int i = 0; i < frames; ++i) {
            engine.runFrame();
            if (eachFrame) eachFrame();
            if (done()) return true;
        }
        return false;
    }

    // Distance across the floor from a point to an upright box's footprint (0 inside).
    static float distanceToFootprint(const glm::vec3& p, const glm::vec3& centre, const glm::vec3& size) {
        // How far the point lies past the half size on this axis, 0 within it. With a 2 m box at
        // the origin, a point at x = 4, z = 5 gives 3 and 4, so the distance is 5. The sides are
        // taken to lie along x and z.
        const float dx = std::max(std::abs(p.x - centre.x) - size.x * 0.5f, 0.0f);
        const float dz = std::max(std::abs(p.z - centre.z) - size.z * 0.5f, 0.0f);
        return std::sqrt(dx * dx + dz * dz);
    }

    static float flatDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    engine::Engine engine{testsupport::quietSettings()};
    // Both stay null until makeStore sets them.
    engine::GameObject* store = nullptr;
    engine::NavMeshSurface* surface = nullptr;
};

} // namespace navtest
