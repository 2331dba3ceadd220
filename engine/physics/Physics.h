#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class ContactTracker;
class Engine;
class PhysicsWorld;
class Rigidbody;

// The physics service of a run: it mirrors the scene's colliders and rigid bodies in Bullet, steps them
// once per fixed step (game time, Time::fixedDeltaTime) and then delivers trigger and collision contacts,
// and answers ray and overlap queries. Every step and query first brings Bullet up to date with the
// transforms and components. Results come in a fixed order (distance, then creation), never by address.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The run's service, created on first use; it then steps in every fixed step.
    static Physics& get(Engine& engine);

    // Whether queries meet trigger colliders unless a query says otherwise.
    bool queriesHitTriggers = true;
    void setGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const;

    // The nearest hit along the ray within maxDistance, if any.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity,
                                      std::uint32_t layerMask = Layers::DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider, nearest first; equal distances in collider creation order.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kInfinity,
                                       std::uint32_t layerMask = Layers::DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the shape, in creation order.
    std::vector<Collider*>
    overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask = Layers::AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      std::uint32_t layerMask = Layers::AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // An axis-aligned box in world space.
    std::vector<Collider*>
    overlapBounds(const Bounds& box, std::uint32_t layerMask = Layers::AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Brings Bullet up to date with the scene, plain fields included. Steps and queries do this themselves:
    // moves, enabling, activation, adding and removing show at once; a plain field written after the
    // frame's step or first query shows at the next frame, or at once after this call.
    void syncTransforms();
    // What queries and character moves call: a full sync at the first of each frame, and after that only
    // what moved, was added, removed, enabled, disabled or re-parented.
    void syncForQuery();
    // One fixed step: sync, simulate Time::fixedDeltaTime, write poses back, deliver contacts.
    void step();

    // Used by the physics components.
    void add(Collider& collider);
    void add(Rigidbody& body);
    void remove(Collider& collider);
    void remove(Rigidbody& body);
    // A collider in contact is going away: its partners get their exits now, while it still exists.
    void colliderDestroyed(Collider& collider);
    // A collider or body was enabled or disabled, or its object activated or deactivated.
    void structureChanged();
    PhysicsWorld& world() { return *m_world; }

private:
    void attach(Engine& engine);
    bool includeTriggers(QueryTriggerInteraction triggers) const;
    std::vector<Collider*> sortedUnique(std::vector<Collider*> colliders) const;

    Engine* m_engine = nullptr;
    int m_handler = 0;
    std::int64_t m_fullySyncedFrame = -1;
    std::unique_ptr<PhysicsWorld> m_world;
    std::unique_ptr<ContactTracker> m_contacts;
};

} // namespace engine
