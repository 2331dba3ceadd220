#pragma once

// Internal to the physics facility.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Turns the contacts of each step into enter, stay and exit calls on the components of both objects
// (and of the objects of their rigid bodies), in the order of the pair's creation ids.
class ContactTracker {
public:
    // The world answers which body each collider belongs to.
    explicit ContactTracker(const PhysicsWorld& world) : m_world(world) {}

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
        // The component-set and hierarchy stamps at which no object hearing this pair's stays wanted them.
        // Components only ever stop wanting stays, so the pair stays unheard until either stamp moves.
        std::uint64_t unheardComponents = kNoStamp;
        std::uint64_t unheardHierarchy = kNoStamp;
    };
    static constexpr std::uint64_t kNoStamp = ~std::uint64_t{0};
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Pair pair;
        std::vector<ContactPoint> points; // from a's side
        glm::vec3 velocityA{0.0f};
        glm::vec3 velocityB{0.0f};
    };

    // One delivery of a step: an entry of this step's pairs, or (for an exit) of the last step's.
    struct Pending {
        Kind kind;
        std::size_t index;
    };

    // A stretch m_raw[begin, end) of one pair's points.
    struct Run {
        PairKey key;
        std::size_t begin;
        std::size_t end;
    };

    void gatherTouching(PhysicsWorld& world);
    void gatherRuns();
    void addTouching(PhysicsWorld& world, const PairKey& key, std::size_t first, std::size_t last, bool trigger,
                     const Pair* before);
    // The pair as of the last step, if it was touching then.
    const Pair* known(const PairKey& key) const;
    void deliver(const Event& event);
    void deliverSide(const Event& event, bool fromA);
    // Whether any component of the object may still do something with a trigger stay.
    static bool hearsStays(const GameObject& object);
    // Whether a stay of the pair reaches no one: no object on either side that hears it wants stays.
    bool staysUnheard(Pair& pair) const;
    bool sideHearsStays(const Collider& collider) const;
    // The object of the collider's body when that is not the collider's own object; null otherwise.
    GameObject* bodyObjectApart(const Collider& collider) const;

    const PhysicsWorld& m_world;
    // The touching pairs as of the last step, sorted by key.
    std::vector<std::pair<PairKey, Pair>> m_pairs;
    // Kept from step to step so a step allocates nothing once they have grown: this step's raw points,
    // their runs by pair, the touching pairs with their points, the last step's pairs and the deliveries.
    std::vector<RawContact> m_raw;
    std::vector<Run> m_runs;
    std::vector<std::pair<PairKey, Event>> m_now;
    std::size_t m_nowCount = 0;
    std::vector<std::pair<PairKey, Pair>> m_before;
    std::vector<Pending> m_pending;
};

} // namespace engine
