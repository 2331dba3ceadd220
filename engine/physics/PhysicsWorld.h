#pragma once

// Internal to the physics facility: the only header that includes Bullet.

#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class CharacterController;
class Log;
class Rigidbody;

// Carried by every Bullet object as its user pointer: what it stands for and which pairs it takes part in.
struct BulletTag {
    enum class Role { None, Static, Trigger, Body };
    Role role = Role::None;
    std::uint64_t id = 0;    // the collider (Static, Trigger) or the body (Body)
    std::uint64_t owner = 0; // the body or character controller that moves it; 0 when nothing does
    bool trigger = false;
    bool dynamic = false; // part of a non-kinematic body
    // The world's entry behind the object (a collider's, or a body's), so a contact or hit finds its
    // collider without a lookup. Not part of what the tag says.
    const void* entry = nullptr;
    bool operator==(const BulletTag& other) const {
        return role == other.role && id == other.id && owner == other.owner && trigger == other.trigger &&
               dynamic == other.dynamic;
    }
};

// Which colliders a query meets.
struct QueryFilter {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    bool triggers = true;
    bool staticOnly = false;     // only colliders that belong to no rigid body
    std::uint64_t skipOwner = 0; // colliders moved by this body or controller are skipped
};

struct RawHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// One contact point of the last step between two colliders; `normal` points from b towards a.
struct RawContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
};

struct SweepHit {
    bool hit = false;
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
};

struct Penetration {
    glm::vec3 normal{0.0f}; // out of the obstacle
    float depth = 0.0f;
};

// Bullet's world mirroring the scene's colliders and bodies. sync() brings it up to date with the
// components; step() advances it and writes dynamic poses back. Only what can have changed is looked at:
// every collider and body after something was added, removed, enabled, disabled, activated or had a field
// written (Collider and Rigidbody raise physicsFieldsStamp()); otherwise just the colliders and bodies
// whose transforms moved, which the transforms report themselves, and the bodies' pending velocities and
// forces. syncMoved() is the form queries use after a frame's first: it leaves field writes and pending
// velocities to the next sync().
class PhysicsWorld {
public:
    explicit PhysicsWorld(Log& log);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void addCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void forgetCollider(std::uint64_t id);
    void forgetBody(std::uint64_t id);

    void setGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const { return m_gravity; }

    void sync();
    // sync() when something was added, removed, enabled, disabled or re-parented since the last one;
    // otherwise only what moved.
    void syncMoved();
    // Rebalances the broadphase once many objects were added since it last was.
    void optimizeAfterBulkAdds();
    // Something changed that decides which colliders take part and what moves them.
    void structureChanged() { m_structureChanged = true; }
    void step(float dt);

    std::vector<RawHit> rayAll(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter);
    std::vector<Collider*> overlap(btCollisionShape& shape, const glm::vec3& position,
                                   const glm::quat& rotation, const QueryFilter& filter);
    SweepHit sweep(btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                   const QueryFilter& filter);
    std::vector<Penetration> penetrations(btCollisionShape& shape, const glm::vec3& position,
                                          const QueryFilter& filter);

    // Contact points of the last step no further apart than `slop`.
    void collectContacts(std::vector<RawContact>& out, float slop) const;
    // The velocity the collider's body had before the last step (zero for static colliders).
    glm::vec3 preStepVelocity(const Collider& collider) const;
    // The collider's attachedRigidbody(), remembered until the hierarchy or any component list changes.
    Rigidbody* attachedRigidbody(const Collider& collider) const;

    struct ColliderEntry;
    struct BodyEntry;
    const ColliderEntry* entryOf(const btCollisionObject* object, int childIndex) const;
    bool accepts(const ColliderEntry& entry, const QueryFilter& filter) const;

private:
    BulletTag wantedTag(ColliderEntry& entry, const ColliderGeometry& geometry);
    // getComponentInParent<CharacterController>() of the entry's collider, without casting every component
    // above it: a pass over everything after an enable or disable asks it of every collider.
    static CharacterController* controllerAbove(const ColliderEntry& entry);
    void movedCollider(std::uint64_t id);
    void movedBody(std::uint64_t id);
    void syncAll();
    void syncChanges(bool wholeSync);
    bool changesNeedSyncAll(const std::vector<std::uint64_t>& moved, bool hierarchyChanged,
                            bool wholeSync) const;
    const std::vector<BodyEntry*>& bodiesInWorld();
    void syncCollider(std::uint64_t id, ColliderEntry& entry);
    void syncBody(std::uint64_t id, BodyEntry& entry);
    bool rebuildShape(ColliderEntry& entry, const ColliderGeometry& geometry, const glm::vec3& scale);
    void attach(ColliderEntry& entry, const BulletTag& tag);
    void detach(ColliderEntry& entry);
    void placeStatic(ColliderEntry& entry, bool force);
    void teardownBody(BodyEntry& entry);
    void buildBody(std::uint64_t id, BodyEntry& entry, std::vector<btTransform> poses);
    void applyPending(BodyEntry& entry);
    void writeBack(BodyEntry& entry);

    Log& m_log;
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btOverlapFilterCallback> m_pairFilter;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    // Keyed by creation id, so every pass over them runs in creation order.
    std::map<std::uint64_t, ColliderEntry> m_colliders;
    std::map<std::uint64_t, BodyEntry> m_bodies;
    static constexpr std::size_t kBulkAddCount = 64;
    std::size_t m_addedSinceOptimize = 0;
    bool m_structureChanged = true;
    std::uint64_t m_syncedHierarchy = 0;
    std::uint64_t m_syncedFields = 0;
    // The bodies that have a Bullet body, in creation order; rebuilt after one is built or torn down.
    std::vector<BodyEntry*> m_bodiesInWorld;
    bool m_bodiesInWorldStale = true;
    std::vector<std::uint64_t> m_movedColliders;
    std::vector<std::uint64_t> m_movedBodies;
    // Steps taken; the next step's collision pass is number m_steps.
    std::uint64_t m_steps = 0;
};

} // namespace engine
