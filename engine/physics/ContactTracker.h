#pragma once

// Internal to the physics facility.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class PhysicsWorld;

// Turns the contacts of each step into enter, stay and exit calls on the components of both objects
// (and of the objects of their rigid bodies), in the order of the pair's creation ids.
class ContactTracker {
public:
    // After a step: compares this step's touching pairs with the last step's and delivers the changes.
    void update(PhysicsWorld& world);
    // The collider is being destroyed: its partners get their exits now.
    void colliderDestroyed(Collider& collider);
    // The collider is gone without notice (torn down): forget its pairs.
    void forget(std::uint64_t colliderId);

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>; // lower id first
    struct Pair {
        Ref<Collider> a; // the lower id
        Ref<Collider> b;
        bool trigger = false;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Pair pair;
        std::vector<ContactPoint> points; // from a's side
        glm::vec3 velocityA{0.0f};
        glm::vec3 velocityB{0.0f};
    };

    void deliver(const Event& event);
    void deliverSide(const Event& event, bool fromA);

    std::map<PairKey, Pair> m_pairs;
};

} // namespace engine
