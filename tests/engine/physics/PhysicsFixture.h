/*
 * Gives physics tests an engine of their own and short ways to fill its scene. The helpers create
 * a named object, place it and then attach a collider, and the dynamic variant adds a body to that
 * same object. They return the component itself, from which a test reaches the object or its
 * transform. Game time moves only when a test runs frames, through the helper here or on the
 * engine directly.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>
#include <string>

namespace physics_test {

using testsupport::quietSettings;

// A fresh engine per test, with helpers that build colliders.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : engine(quietSettings()) {
        // An error logged during a test fails it, even when its own checks pass. A test that
        // expects an error has to clear this hook first.
        engine.log().setErrorHook([](const std::string& text) { ADD_FAILURE() << "logged error: " << text; });
    }

    engine::Physics& physics() { return engine::Physics::get(engine); }

    // The default size of 1 puts the faces half a unit from the position: a box at z = 5 has its
    // front at 4.5.
    engine::BoxCollider* box(const std::string& name, const glm::vec3& position,
                             const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
        engine::GameObject* go = engine.createObject(name);
        go->setLayer(layer);
        go->transform().setPosition(position);
        auto* c = go->addComponent<engine::BoxCollider>();
        c->setSize(size);
        return c;
    }
    engine::SphereCollider* sphere(const std::string& name, const glm::vec3& position, float radius) {
        engine::GameObject* go = engine.createObject(name);
        go->transform().setPosition(position);
        auto* c = go->addComponent<engine::SphereCollider>();
        c->setRadius(radius);
        return c;
    }
    // A 20 x 1 x 20 floor whose top is at y = 0.
    engine::BoxCollider* floor() {
        return box("floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
    }
    engine::Rigidbody* dynamicBox(const std::string& name, const glm::vec3& position) {
        engine::BoxCollider* c = box(name, position);
        return c->gameObject().addComponent<engine::Rigidbody>();
    }
    // Runs fixed steps' worth of frames for `seconds` of game time.
    void simulate(double seconds) { engine.runFor(seconds); }

    engine::Engine engine;
};

} // namespace physics_test
