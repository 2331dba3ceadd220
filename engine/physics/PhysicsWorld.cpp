/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies, advances it, and
 * answers rays, sweeps, overlaps and contact collection from it. Each component has an entry that
 * watches its transform and owns the Bullet data made from it. A full sync gives colliders their
 * role first and then builds bodies out of the colliders that chose them, while a lighter sync
 * handles just the queued moves. Stepping expects a sync before it, and afterwards copies poses
 * and velocities back to dynamic bodies. Bullet objects carry a pointer to a tag inside their
 * entry, through which filters, queries and contacts find the collider again.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/ComponentSetStamp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDefaultFriction = 0.6f;
// Bullet reads mass 0 as immovable, so a dynamic body's mass is raised to at least this.
constexpr float kMinimumMass = 1e-4f;
constexpr float kMinimumSize = 1e-4f;
// Used for comparing the poses of compound children; transforms themselves are compared exactly.
constexpr float kPoseEpsilon = 1e-5f;

btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// Bullet's constructor takes x, y, z, w while glm's takes w first, so both directions reorder the
// parts.
glm::quat toGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
btTransform toBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(toBt(q), toBt(p));
}

float maxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

bool nearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(kPoseEpsilon)));
}
// q and -q are the same rotation, hence the absolute value. For unit quaternions the dot is the
// cosine of half the angle between them, so 1 - 1e-5 accepts rotations up to about half a degree
// apart.
bool nearlyEqual(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) >= 1.0f - kPoseEpsilon;
}

// Pairs the broadphase keeps: solid pairs where something dynamic can be pushed, trigger pairs where at
// least one side moves. Parts moved by the same body or controller never meet each other.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = tagOf(p0);
        const auto* b = tagOf(p1);
        if (!a || !b) return true;
        // Owner 0 means that no body or controller moves the object. Two such objects share the 0
        // without belonging together, so 0 must not count as a match.
        if (a->owner != 0 && a->owner == b->owner) return false;
        // A trigger on a wall (owner 0) against a floor (owner 0) is dropped, while the same
        // trigger against a part with owner 12 is kept.
        if (a->trigger || b->trigger) return a->owner != 0 || b->owner != 0;
        // Kinematic against static, or kinematic against kinematic, gives no pair: neither side
        // could be pushed.
        return a->dynamic || b->dynamic;
    }

private:
    static const BulletTag* tagOf(btBroadphaseProxy* proxy) {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return object ? static_cast<const BulletTag*>(object->getUserPointer()) : nullptr;
    }
};

// The collider's pose in world space: its transform moved by the (scaled) centre. Character controllers
// stay upright whatever their transform's rotation.
void worldPose(const Collider& collider, const glm::vec3& centre, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = collider.transform();
    // The scale acts per axis before the rotation: centre (0, 1, 0) under scale (1, 2, 1) gives
    // the offset (0, 2, 0), which is then turned with the transform.
    const glm::vec3 offset = t.lossyScale() * centre;
    if (dynamic_cast<const CharacterController*>(&collider)) {
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        position = t.position() + offset;
        return;
    }
    rotation = t.rotation();
    position = t.position() + rotation * offset;
}

// The cylinder is the distance between the two cap centres, without the caps: a capsule 2 high
// with radius 0.5 has a cylinder of 1. An axis other than 0 or 2 gives the upright y capsule.
std::unique_ptr<btCollisionShape> capsuleShape(float radius, float cylinder, int axis) {
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// An index outside the vertex list would make Bullet read past the array, so the whole mesh is
// refused for one bad index, as it is for an index count that is no multiple of 3.
bool validMesh(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    if (vertices.empty() || triangles.empty() || triangles.size() % 3 != 0) return false;
    const int count = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(), [count](int i) { return i >= 0 && i < count; });
}

} // namespace

// Each entry watches its transform, so a move queues just that entry for the next query.
struct PhysicsWorld::ColliderEntry : TransformWatcher {
    PhysicsWorld* world = nullptr;
    std::uint64_t id = 0;
    // True while the id waits in the world's moved list, so that several moves between two syncs
    // queue it once. The sync that takes the id clears it.
    bool queued = false;
    void transformMoved(Transform&) override {
        if (!queued) world->movedCollider(id);
        queued = true;
    }

    Collider* collider = nullptr;
    // The nearest character controller and rigid body at or above the collider, as of a full sync.
    CharacterController* controller = nullptr;
    // These two are refreshed when the structure or hierarchy changed, and wantedTag relies on
    // them instead of walking up the parents again.
    Rigidbody* rigidbody = nullptr;
    // attachedRigidbody() as of the two stamps; contacts ask for it for every pair on every step.
    mutable Rigidbody* attached = nullptr;
    // Starting at the largest value makes the first lookup differ from an ordinary stamp and so
    // fill the cache.
    mutable std::uint64_t attachedHierarchy = static_cast<std::uint64_t>(-1);
    mutable std::uint64_t attachedComponents = static_cast<std::uint64_t>(-1);
    // What the collider is in Bullet at present; role None means that it takes no part. Bullet's
    // user pointers aim at this field, so the entry must not change address.
    BulletTag tag;
    // What the shape was built from.
    bool built = false;
    // Its mesh pointers are null here; the mesh is remembered by content in the two source lists
    // below.
    ColliderGeometry geometry;
    glm::vec3 scale{0.0f};
    std::vector<glm::vec3> meshSource;
    std::vector<int> meshTriangles;
    // The scaled vertices. Bullet does not copy them or the triangle indices but reads both
    // through the mesh array, so neither list may change while the shape exists.
    std::vector<glm::vec3> meshBaked;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    // Declared after the mesh array and before the object, so that on destruction the object goes
    // first, then the shape, then the data it reads.
    std::unique_ptr<btCollisionShape> shape;
    // Static and trigger colliders own their Bullet object; body parts live in the body's compound.
    std::unique_ptr<btCollisionObject> object;
    // The transform's pose at the last placement, without the collider's centre, so it can be
    // compared directly with the transform.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The step whose collision pass first saw the collider's Bullet object where it stands now.
    std::uint64_t restingFrom = 0;
    // Keeps the warning to one per collider, since wantedTag runs again in each full sync.
    bool warnedMeshOnBody = false;
};

// The Bullet side of a rigid body: one compound shape with a child per solid collider, and the
// body that carries it. The entry lasts as long as the component is registered; the Bullet body
// exists just while the component is live and has at least one part.
struct PhysicsWorld::BodyEntry : TransformWatcher {
    PhysicsWorld* world = nullptr;
    std::uint64_t id = 0;
    bool queued = false;
    void transformMoved(Transform&) override {
        if (!queued) world->movedBody(id);
        queued = true;
    }

    Rigidbody* body = nullptr;
    BulletTag tag;
    // Awoken and active in the hierarchy, as of the last full sync.
    bool live = false;
    // Forces a rebuild at the next syncBody, whatever the comparisons there say.
    bool dirty = true;
    std::vector<std::uint64_t> children; // collider ids by compound child index
    // Runs parallel to the ids above, so a contact's child index leads to its collider without a
    // map lookup. Filled from the map's entries, which must stay in place.
    std::vector<const ColliderEntry*> childEntries;
    // The child poses relative to the body that the compound was built with; a later sync compares
    // against them to see whether a part shifted.
    std::vector<btTransform> childPoses;
    std::vector<std::uint64_t> wanted; // filled by each sync
    // Declared before the body, so that it is destroyed after the body that uses it.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigidBody;
    // The mass as the component gave it, before the lower limit is applied. Were the raised value
    // kept, a mass below the limit would differ at each sync and rebuild the body again and again.
    float builtMass = 0.0f;
    bool builtKinematic = false;
    bool builtGravity = true;
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The velocity from just before the last step, before contacts were solved.
    glm::vec3 preStepVelocity{0.0f};
    // The step whose collision pass first saw the Bullet body where it stands now.
    std::uint64_t restingFrom = 0;
};

namespace {

// Leaves out pairs whose two sides have both kept their poses since a collision pass that took the pair:
// its contact points would come out the same again, as neither shape moved. Most such pairs are people
// standing in trigger zones and boxes resting on shelves; Bullet runs the narrow phase on them every step,
// since static and kinematic objects always count as active.
class RestingPairDispatcher : public btCollisionDispatcher {
public:
    // Holds a reference to the world's step counter, not a copy: the comparison in rests needs the
    // current count.
    RestingPairDispatcher(btCollisionConfiguration* config, const std::uint64_t& steps)
        : btCollisionDispatcher(config), m_steps(steps) {
        setNearCallback(&RestingPairDispatcher::nearCallback);
    }

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
        // The cast holds because this callback is installed by this class's own constructor. A
        // skipped pair keeps its manifold, so collectContacts still finds the contact points of
        // the earlier pass.
        if (static_cast<RestingPairDispatcher&>(dispatcher).rests(pair)) return;
        defaultNearCallback(pair, dispatcher, info);
    }

    // A pair without its algorithm yet was never taken. Two dynamic bodies can both be asleep, and Bullet
    // then skips their pair: the pass that saw them where they are may not have taken it.
    bool rests(const btBroadphasePair& pair) const {
        if (!pair.m_algorithm) return false;
        const auto* a = tagOf(pair.m_pProxy0);
        const auto* b = tagOf(pair.m_pProxy1);
        if (!a || !b || (a->dynamic && b->dynamic)) return false;
        // A crate placed while the counter is 7 gets 7. The next pass still runs at 7, so 7 < 7
        // fails and the pair is taken; the counter then becomes 8 and later passes skip the pair
        // until one side gets a newer number.
        return restingFrom(*a) < m_steps && restingFrom(*b) < m_steps;
    }

    static const BulletTag* tagOf(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = object ? static_cast<const BulletTag*>(object->getUserPointer()) : nullptr;
        // A tag without an entry has no resting number to read, so its pairs go the normal way.
        return tag && tag->entry ? tag : nullptr;
    }

    static std::uint64_t restingFrom(const BulletTag& tag) {
        // The role tells which struct the untyped entry pointer leads to; a wrong role here would
        // read the wrong type.
        if (tag.role == BulletTag::Role::Body)
            return static_cast<const PhysicsWorld::BodyEntry*>(tag.entry)->restingFrom;
        return static_cast<const PhysicsWorld::ColliderEntry*>(tag.entry)->restingFrom;
    }

    const std::uint64_t& m_steps;
};

} // namespace

// Bullet keeps plain pointers to the configuration, dispatcher, broadphase, solver and pair
// filter. The members own them, and they must stay alive as long as the world does.
PhysicsWorld::PhysicsWorld(Log& log) : m_log(log) {
    m_config = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<RestingPairDispatcher>(m_config.get(), m_steps);
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_config.get());
    m_pairFilter = std::make_unique<PairFilter>();
    m_world->getPairCache()->setOverlapFilterCallback(m_pairFilter.get());
    // Static objects get their bounds refreshed when sync moves them, not every step.
    m_world->setForceUpdateAllAabbs(false);
    m_world->setGravity(toBt(m_gravity));
}

// Bullet objects leave the world before the entries that own them are freed, and the watchers are
// taken off because the transforms may live on.
PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, body] : m_bodies) {
        teardownBody(body);
        if (body.body) body.body->transform().removeWatcher(body);
    }
    for (auto& [id, entry] : m_colliders) {
        if (entry.object) m_world->removeCollisionObject(entry.object.get());
        if (entry.collider) entry.collider->transform().removeWatcher(entry);
    }
}

void PhysicsWorld::addCollider(Collider& collider) {
    // The address of this map entry is handed to the transform, to tags and to body child lists,
    // so the map must keep its elements in place as others come and go.
    auto& entry = m_colliders[collider.instanceId()];
    entry.world = this;
    entry.id = collider.instanceId();
    entry.collider = &collider;
    collider.transform().addWatcher(entry);
    // Nothing is built yet: the flag makes the next sync a full one, which finds the collider's
    // role and creates its shape.
    m_structureChanged = true;
}

void PhysicsWorld::addBody(Rigidbody& body) {
    auto& entry = m_bodies[body.instanceId()];
    entry.world = this;
    entry.id = body.instanceId();
    entry.body = &body;
    body.transform().addWatcher(entry);
    m_structureChanged = true;
}

void PhysicsWorld::forgetCollider(std::uint64_t id) {
    auto it = m_colliders.find(id);
    if (it == m_colliders.end()) return;
    // Must come before the erase: Bullet still points at the entry's tag and shape, and a body
    // that has the shape in its compound has to be dropped too.
    detach(it->second);
    if (it->second.collider) it->second.collider->transform().removeWatcher(it->second);
    // The id may still wait in the moved list. Syncs look each id up and pass over those no longer
    // found.
    m_colliders.erase(it);
    m_structureChanged = true;
}

void PhysicsWorld::forgetBody(std::uint64_t id) {
    auto it = m_bodies.find(id);
    if (it == m_bodies.end()) return;
    // The colliders keep their Body role until the full sync requested below gives them a new one.
    teardownBody(it->second);
    if (it->second.body) it->second.body->transform().removeWatcher(it->second);
    m_bodies.erase(it);
    m_structureChanged = true;
}

void PhysicsWorld::movedCollider(std::uint64_t id) {
    // No check for duplicates here; the entry's queued flag has already seen to that.
    m_movedColliders.push_back(id);
}

void PhysicsWorld::movedBody(std::uint64_t id) {
    m_movedBodies.push_back(id);
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    m_gravity = gravity;
    m_world->setGravity(toBt(gravity));
}

// ---- sync ----------------------------------------------------------------------------------------------

namespace {

// Mesh pointers are left out on purpose: syncCollider compares mesh contents against its own
// copies.
bool sameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.shape == b.shape && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction;
}

} // namespace

void PhysicsWorld::sync() {
    // Inside activation hooks a collider may be inactive before its onDisable has said so.
    if (m_structureChanged || m_syncedFields != physicsFieldsStamp() || activationHooksRunning()) {
        // The fields stamp counts for all objects together, so one edited field anywhere leads
        // here.
        syncAll();
    } else {
        syncChanges(true);
    }
}

// Every collider and body, in creation order.
void PhysicsWorld::syncAll() {
    const bool hierarchyChanged = m_syncedHierarchy != Transform::hierarchyStamp();
    // The order of the three passes matters. Colliders ask whether their body is live and add
    // themselves to its wanted list, so both must be reset first, and bodies can be built only
    // once the lists are complete.
    for (auto& [id, body] : m_bodies) {
        body.wanted.clear();
        body.live = body.body && body.body->hasAwoken() && body.body->gameObject().activeInHierarchy();
    }
    for (auto& [id, entry] : m_colliders) {
        // Looking up the parents is left out when just a field was written, as that cannot change
        // who stands above a collider.
        if (m_structureChanged || hierarchyChanged) {
            entry.controller = controllerAbove(entry);
            entry.rigidbody = attachedRigidbody(*entry.collider);
        }
        syncCollider(id, entry);
    }
    for (auto& [id, body] : m_bodies)
        syncBody(id, body);
    m_structureChanged = false;
    m_syncedHierarchy = Transform::hierarchyStamp();
    m_syncedFields = physicsFieldsStamp();
    // Everything was brought up to date: what moved before now needs nothing more.
    for (std::uint64_t id : m_movedColliders) {
        // The id is looked up rather than trusted to exist, since a collider may have been
        // forgotten after it was queued.
        if (auto it = m_colliders.find(id); it != m_colliders.end()) it->second.queued = false;
    }
    for (std::uint64_t id : m_movedBodies) {
        if (auto it = m_bodies.find(id); it != m_bodies.end()) it->second.queued = false;
    }
    m_movedColliders.clear();
    m_movedBodies.clear();
}

void PhysicsWorld::syncMoved() {
    // The fields stamp is not asked here: a field written after the last full sync waits for the
    // next sync(). A changed hierarchy goes on to sync() because only a whole sync records the new
    // hierarchy stamp.
    if (m_structureChanged || m_syncedHierarchy != Transform::hierarchyStamp()) {
        sync();
        return;
    }
    syncChanges(false);
}

// Whether what moved needs the pass over everything: a collider now under another body or controller, or
// a new scale (a new shape). Only a whole sync rebuilds the shape of a body's part.
bool PhysicsWorld::changesNeedSyncAll(const std::vector<std::uint64_t>& moved, bool hierarchyChanged,
                                      bool wholeSync) const {
    for (std::uint64_t id : moved) {
        auto it = m_colliders.find(id);
        if (it == m_colliders.end()) continue;
        const ColliderEntry& entry = it->second;
        // Not in Bullet, so a move has nothing to correct. Enabling it later sets the structure
        // flag and brings a full sync.
        if (entry.tag.role == BulletTag::Role::None) continue;
        // The parents are walked just when the hierarchy stamp moved; otherwise the remembered
        // controller and body still hold.
        if (hierarchyChanged &&
            (controllerAbove(entry) != entry.controller ||
             attachedRigidbody(*entry.collider) != entry.rigidbody))
            return true;
        const bool scaled = entry.collider->transform().lossyScale() != entry.scale;
        if (scaled && (entry.object || (wholeSync && entry.tag.role == BulletTag::Role::Body))) return true;
    }
    return false;
}

// What a pass over everything would change when nothing was added, removed, enabled, disabled or written
// since the last one: a collider or body keeps its part and shape unless it moved, so only the moved ones
// are placed. A whole sync takes them in creation order, as that pass would, and applies every body's
// pending velocities, forces and sleep requests; a query's sync leaves those to the next step.
void PhysicsWorld::syncChanges(bool wholeSync) {
    const bool hierarchyChanged = m_syncedHierarchy != Transform::hierarchyStamp();
    // Decided while the moved lists are still filled, because syncAll clears the queued flags by
    // going through them.
    if (changesNeedSyncAll(m_movedColliders, hierarchyChanged, wholeSync)) {
        syncAll();
        return;
    }
    // Taking the lists first: syncing reads poses, and a move made while reading queues afresh.
    std::vector<std::uint64_t> colliders;
    colliders.swap(m_movedColliders);
    // Ids rise with creation, so sorting by id gives the creation order that a full sync has.
    if (wholeSync) std::sort(colliders.begin(), colliders.end());
    for (std::uint64_t id : colliders) {
        auto it = m_colliders.find(id);
        if (it == m_colliders.end()) continue;
        ColliderEntry& entry = it->second;
        entry.queued = false;
        // Reading the pose lets the transform report its next move again.
        entry.collider->transform().position();
        // A part has no Bullet object of its own, so its body is queued instead and syncBody
        // compares the child poses. When the whole body moved, the part's relative pose is the
        // same and no rebuild follows.
        if (entry.tag.role == BulletTag::Role::Body) {
            if (auto body = m_bodies.find(entry.tag.id); body != m_bodies.end() && !body->second.queued) {
                body->second.queued = true;
                m_movedBodies.push_back(body->first);
            }
        } else if (entry.object) {
            placeStatic(entry, false);
        }
    }
    // Taken only after the collider loop, which may have added bodies to this list.
    std::vector<std::uint64_t> bodies;
    bodies.swap(m_movedBodies);
    if (wholeSync) std::sort(bodies.begin(), bodies.end());
    for (std::uint64_t id : bodies) {
        auto it = m_bodies.find(id);
        if (it == m_bodies.end()) continue;
        BodyEntry& entry = it->second;
        entry.queued = false;
        entry.body->transform().position();
        // No Bullet body, because the component is not live or has no parts; only a full sync can
        // change that.
        if (!entry.rigidBody) continue;
        // No part joined or left, so the present children are what is wanted. It has to be a copy,
        // since a rebuild clears the children list.
        entry.wanted = entry.children;
        syncBody(id, entry);
    }
    // The moved bodies already had their pending work applied inside syncBody; the others wait for
    // the next whole sync.
    if (!wholeSync) return;
    // Each body's pending work touches only its own Bullet body, so the order against the moves above
    // does not matter.
    for (BodyEntry* body : bodiesInWorld())
        applyPending(*body);
    // Reached only after the check above found each moved collider still under the same controller
    // and body, so the remembered parents fit the new stamp.
    m_syncedHierarchy = Transform::hierarchyStamp();
}

// The list is rebuilt only after a Bullet body was made or dropped, and follows the map's order.
// An entry without a Bullet body is never in it, so callers may use rigidBody unchecked, and
// forgetting such an entry leaves no stale pointer.
const std::vector<PhysicsWorld::BodyEntry*>& PhysicsWorld::bodiesInWorld() {
    if (m_bodiesInWorldStale) {
        m_bodiesInWorld.clear();
        for (auto& [id, body] : m_bodies) {
            if (body.rigidBody) m_bodiesInWorld.push_back(&body);
        }
        m_bodiesInWorldStale = false;
    }
    return m_bodiesInWorld;
}

// Decides what a collider should be in Bullet, without changing anything there. The result is None
// for one that is not awake or not enabled, Body for a solid non-mesh collider under a live rigid
// body, and otherwise Trigger or Static with a Bullet object of its own.
BulletTag PhysicsWorld::wantedTag(ColliderEntry& entry, const ColliderGeometry& geometry) {
    BulletTag tag;
    Collider& collider = *entry.collider;
    if (!collider.hasAwoken() || !collider.isActiveAndEnabled()) return tag;
    auto* controller = entry.controller;
    const bool isController = controller == &collider;
    // A character controller's own collider never joins a rigid body above it.
    Rigidbody* rigidbody = isController ? nullptr : entry.rigidbody;
    auto body = rigidbody ? m_bodies.find(rigidbody->instanceId()) : m_bodies.end();
    const bool onBody = body != m_bodies.end() && body->second.live;
    const bool trigger = collider.isTrigger() && !isController;
    // A live body comes before a controller: a box under body 12 gets owner 12, a hitbox under
    // just controller 7 gets 7, and a plain wall gets 0. The pair filter uses this number to keep
    // parts of one mover apart.
    tag.owner = onBody ? body->first : (controller ? controller->instanceId() : 0);
    tag.id = collider.instanceId();
    tag.trigger = trigger;
    if (onBody && !trigger && geometry.shape != ColliderShape::Mesh) {
        // Parts of a body carry the body's id, so that detach and syncCollider can find its entry
        // from the tag. A trigger under a body does not get here: it keeps its own object and only
        // shares the owner.
        tag.role = BulletTag::Role::Body;
        tag.id = body->first;
        tag.dynamic = !rigidbody->isKinematic();
        return tag;
    }
    if (onBody && geometry.shape == ColliderShape::Mesh) {
        if (!entry.warnedMeshOnBody) {
            m_log.warning("mesh collider on '{}' stays static: meshes cannot be part of a rigid body",
                          collider.gameObject().name());
            entry.warnedMeshOnBody = true;
        }
        // With owner 0, attach marks the mesh as static rather than kinematic.
        tag.owner = 0;
    }
    tag.role = trigger ? BulletTag::Role::Trigger : BulletTag::Role::Static;
    return tag;
}

void PhysicsWorld::syncCollider(std::uint64_t id, ColliderEntry& entry) {
    Collider& collider = *entry.collider;
    const ColliderGeometry geometry = collider.geometry();
    const BulletTag tag = wantedTag(entry, geometry);
    if (tag.role == BulletTag::Role::None) {
        // Only the Bullet object goes; the shape stays in the entry, so enabling the collider
        // again without changes needs no rebuild.
        detach(entry);
        return;
    }
    const glm::vec3 scale = collider.transform().lossyScale();
    bool changed = !entry.built || !sameGeometry(entry.geometry, geometry) || entry.scale != scale;
    if (!changed && geometry.shape == ColliderShape::Mesh) {
        // Compared by content, so vertices edited in place are noticed too. For a mesh shape,
        // geometry() must supply both lists.
        changed = *geometry.vertices != entry.meshSource || *geometry.triangles != entry.meshTriangles;
    }
    if (changed) {
        // The object or compound still uses the old shape, so it has to go before the shape does.
        // Detaching also resets the tag, which makes the comparison further down attach the new
        // shape.
        detach(entry);
        if (!rebuildShape(entry, geometry, scale)) return;
    }
    // Geometry that gave no shape earlier and has not changed since: nothing to attach, and no
    // second attempt or log line.
    if (!entry.shape) return;
    if (!(tag == entry.tag)) {
        detach(entry);
        attach(entry, tag);
    }
    if (tag.role == BulletTag::Role::Body) {
        // Colliders are visited in creation order, so the wanted list, and with it the compound's
        // child indices, has that order too.
        m_bodies[tag.id].wanted.push_back(id);
    } else {
        placeStatic(entry, false);
    }
}

// Builds the shape in world units (scale baked in). False, and no shape, for geometry that makes none.
bool PhysicsWorld::rebuildShape(ColliderEntry& entry, const ColliderGeometry& geometry,
                                const glm::vec3& scale) {
    // Set even if the shape fails, so that bad geometry is tried again only after it changes.
    entry.built = true;
    entry.geometry = geometry;
    // The lists belong to the collider and may change or go; keeping these pointers would invite
    // their use later.
    entry.geometry.vertices = nullptr;
    entry.geometry.triangles = nullptr;
    entry.scale = scale;
    // The old mesh shape reads from the mesh array, so it is freed first.
    entry.shape.reset();
    entry.meshArray.reset();
    switch (geometry.shape) {
    case ColliderShape::Box: {
        // A mirrored (negative) scale gives the same box. For size (1, 1, 0.1) at scale 1 the
        // halves are (0.5, 0.5, 0.05), so the margin becomes 0.2 * 0.05 = 0.01 instead of 0.04.
        const glm::vec3 half = glm::max(glm::abs(geometry.size * scale) * 0.5f, glm::vec3(kMinimumSize));
        auto box = std::make_unique<btBoxShape>(toBt(half));
        // Bullet keeps its margin inside the box; keep it small against the box's own size.
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
        entry.shape = std::move(box);
        break;
    }
    case ColliderShape::Sphere: {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
        // becomes 1.5.
        const float s = std::max(maxAbs(scale.x, scale.y), std::abs(scale.z));
        entry.shape = std::make_unique<btSphereShape>(std::max(geometry.radius * s, kMinimumSize));
        break;
    }
    case ColliderShape::Capsule: {
        const int axis = std::clamp(geometry.direction, 0, 2);
        // The radius follows the larger of the two scales across the axis and the height the scale
        // along it. Radius 0.5 and height 2 on y at scale (1, 2, 1) give radius 0.5, height 4 and
        // a cylinder of 3.
        const float across = axis == 0   ? maxAbs(scale.y, scale.z)
                             : axis == 1 ? maxAbs(scale.x, scale.z)
                                         : maxAbs(scale.x, scale.y);
        const float radius = std::max(geometry.radius * across, kMinimumSize);
        const float height = geometry.height * std::abs(scale[axis]);
        // When the caps alone are taller than the height, the cylinder stops at 0 and the capsule
        // becomes a sphere.
        entry.shape = capsuleShape(radius, std::max(0.0f, height - 2.0f * radius), axis);
        break;
    }
    case ColliderShape::Mesh: {
        entry.meshSource = *geometry.vertices;
        entry.meshTriangles = *geometry.triangles;
        if (!validMesh(entry.meshSource, entry.meshTriangles)) {
            // A mesh with neither vertices nor triangles counts as not set yet and is passed over
            // without a message.
            if (!entry.meshSource.empty() || !entry.meshTriangles.empty()) {
                m_log.error("mesh collider on '{}' ignored: triangle indices are incomplete or out of range",
                            entry.collider->gameObject().name());
            }
            return false;
        }
        // Filled completely before the array below takes its address; growing it afterwards could
        // move the vertices away from under Bullet.
        entry.meshBaked.clear();
        for (const glm::vec3& v : entry.meshSource)
            entry.meshBaked.push_back(v * scale);
        // The vertices are handed over as plain scalars with the size of a glm::vec3 as stride,
        // which needs btScalar to be float.
        entry.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(entry.meshTriangles.size() / 3), entry.meshTriangles.data(), 3 * sizeof(int),
            static_cast<int>(entry.meshBaked.size()), reinterpret_cast<btScalar*>(entry.meshBaked.data()),
            sizeof(glm::vec3));
        entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.meshArray.get(), true);
        break;
    }
    }
    return true;
}

void PhysicsWorld::attach(ColliderEntry& entry, const BulletTag& tag) {
    entry.tag = tag;
    entry.tag.entry = &entry;
    if (tag.role == BulletTag::Role::Body) {
        // The compound is not touched here: syncBody rebuilds it later in the same full sync, once
        // all its parts are known.
        m_bodies[tag.id].dirty = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    // Objects with an owner travel with their body or controller, so they are kinematic and kept
    // from going to sleep; the rest are static.
    int flags = tag.owner != 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Triggers still produce contact points, but the solver does not push anything apart for them.
    if (tag.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    if (tag.owner != 0) object->setActivationState(DISABLE_DEACTIVATION);
    object->setFriction(kDefaultFriction);
    // Points into the entry, not at the tag passed in, which is gone after the call.
    object->setUserPointer(&entry.tag);
    entry.object = std::move(object);
    // Placed before it is added, so that the broadphase takes it in with the right bounds.
    placeStatic(entry, true);
    // All groups are let through because the pair filter replaces Bullet's group check, and layers
    // are looked at in accepts.
    m_world->addCollisionObject(entry.object.get(), btBroadphaseProxy::AllFilter,
                                btBroadphaseProxy::AllFilter);
    ++m_addedSinceOptimize;
}

void PhysicsWorld::detach(ColliderEntry& entry) {
    if (entry.object) {
        m_world->removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    if (entry.tag.role == BulletTag::Role::Body) {
        // The compound points at this collider's shape, which may go next: drop the body now.
        auto body = m_bodies.find(entry.tag.id);
        // The other parts lose their body as well. teardownBody leaves the wanted list alone, so
        // the same full sync can build the body again from it.
        if (body != m_bodies.end()) teardownBody(body->second);
    }
    entry.tag = BulletTag{};
}

// Moves a static or trigger object to its collider's pose. An unchanged transform returns early,
// which also keeps the resting number and so lets its pairs go on being skipped. Force is for a
// new object, whose remembered pose may match by chance.
void PhysicsWorld::placeStatic(ColliderEntry& entry, bool force) {
    const Transform& t = entry.collider->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    if (!force && position == entry.syncedPosition && rotation == entry.syncedRotation) return;
    entry.syncedPosition = position;
    entry.syncedRotation = rotation;
    glm::vec3 p;
    glm::quat q;
    worldPose(*entry.collider, entry.geometry.center, p, q);
    entry.object->setWorldTransform(toBt(p, q));
    entry.object->setInterpolationWorldTransform(entry.object->getWorldTransform());
    // The next step's collision pass is the first to see it here, and that pass runs before the
    // counter rises.
    entry.restingFrom = m_steps;
    // Bullet does not refresh the bounds of inactive objects in this world, so without this call
    // queries would look for the object at its old place. There is no handle until the object has
    // been added.
    if (entry.object->getBroadphaseHandle()) m_world->updateSingleAabb(entry.object.get());
}

// ---- bodies --------------------------------------------------------------------------------------------

namespace {

btTransform childPose(const Collider& collider, const glm::vec3& centre, const Rigidbody& body) {
    const glm::vec3 offset = collider.transform().lossyScale() * centre;
    // On the body's own object the rotation is exactly the identity, so the pose does not pick up
    // rounding from the body's rotation.
    if (&collider.gameObject() == &body.gameObject()) {
        return btTransform(btQuaternion::getIdentity(), toBt(offset));
    }
    glm::vec3 p;
    glm::quat q;
    worldPose(collider, centre, p, q);
    // World pose to body space: for a body at (10, 0, 0) turned 90 degrees about y, a collider
    // centre at (12, 0, 0) comes out at (0, 0, 2). Scale is not undone, because the shapes are
    // already in world units.
    const glm::quat inverse = glm::inverse(body.transform().rotation());
    return toBt(inverse * (p - body.transform().position()), glm::normalize(inverse * q));
}

// Child poses are worked out from world poses and vary by rounding as the body moves; an exact
// comparison would rebuild moving bodies for nothing.
bool samePoses(const std::vector<btTransform>& a, const std::vector<btTransform>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!nearlyEqual(toGlm(a[i].getOrigin()), toGlm(b[i].getOrigin())) ||
            !nearlyEqual(toGlm(a[i].getRotation()), toGlm(b[i].getRotation())))
            return false;
    }
    return true;
}

} // namespace

void PhysicsWorld::syncBody(std::uint64_t id, BodyEntry& entry) {
    // A body without solid parts gets no Bullet body, so it does not fall or move either.
    if (!entry.live || entry.wanted.empty()) {
        teardownBody(entry);
        return;
    }
    Rigidbody& body = *entry.body;
    std::vector<btTransform> poses;
    poses.reserve(entry.wanted.size());
    for (std::uint64_t childId : entry.wanted) {
        const ColliderEntry& child = m_colliders[childId];
        poses.push_back(childPose(*child.collider, child.geometry.center, body));
    }
    // Bullet's compound, mass and flags are fixed at build time here, so a change to any of them
    // means a new body. buildBody carries the velocity over from the component.
    const bool rebuild = entry.dirty || !entry.rigidBody || entry.wanted != entry.children ||
                         !samePoses(poses, entry.childPoses) || entry.builtMass != body.mass() ||
                         entry.builtKinematic != body.isKinematic() || entry.builtGravity != body.useGravity();
    if (rebuild) {
        buildBody(id, entry, std::move(poses));
    } else {
        const glm::vec3 position = body.transform().position();
        const glm::quat rotation = body.transform().rotation();
        // An exact comparison works because writeBack stores what the transform reads back after a
        // step; only a move from elsewhere differs.
        if (position != entry.syncedPosition || rotation != entry.syncedRotation) {
            // Kinematic bodies follow their transform; for dynamic ones a moved transform is a teleport.
            entry.syncedPosition = position;
            entry.syncedRotation = rotation;
            entry.rigidBody->setWorldTransform(toBt(position, rotation));
            entry.rigidBody->setInterpolationWorldTransform(entry.rigidBody->getWorldTransform());
            entry.restingFrom = m_steps;
            // A sleeping body moved into the air would otherwise hang there.
            if (!body.isKinematic()) entry.rigidBody->activate(true);
            m_world->updateSingleAabb(entry.rigidBody.get());
        }
    }
    applyPending(entry);
}

// Takes the body out of the world before freeing it, and frees it before the compound it uses.
// Calling it on an entry already torn down does no harm, and the wanted list is kept for a
// rebuild.
void PhysicsWorld::teardownBody(BodyEntry& entry) {
    if (entry.rigidBody) {
        m_world->removeRigidBody(entry.rigidBody.get());
        entry.rigidBody.reset();
        m_bodiesInWorldStale = true;
    }
    // Steps leave a body without a Bullet body out: it did not move.
    entry.preStepVelocity = glm::vec3(0.0f);
    entry.compound.reset();
    entry.children.clear();
    entry.childEntries.clear();
    entry.childPoses.clear();
    entry.dirty = true;
}

void PhysicsWorld::buildBody(std::uint64_t id, BodyEntry& entry, std::vector<btTransform> poses) {
    teardownBody(entry);
    // Stored only now, since the teardown above empties the child poses.
    entry.childPoses = std::move(poses);
    Rigidbody& body = *entry.body;
    entry.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.wanted.size()));
    for (std::size_t i = 0; i < entry.wanted.size(); ++i) {
        // The compound keeps plain pointers to shapes owned by the collider entries, which is why
        // detach drops the whole body. The child index equals the position in the wanted list.
        entry.compound->addChildShape(entry.childPoses[i], m_colliders[entry.wanted[i]].shape.get());
    }
    const float mass = body.isKinematic() ? 0.0f : std::max(body.mass(), kMinimumMass);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (mass > 0.0f) entry.compound->calculateLocalInertia(mass, inertia);
    entry.syncedPosition = body.transform().position();
    entry.syncedRotation = body.transform().rotation();
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.compound.get(), inertia);
    // Bullet takes the body's origin as its centre of mass, so the mass centre lies at the
    // transform's position wherever the colliders sit. There is no motion state: writeBack copies
    // the pose out instead.
    info.m_startWorldTransform = toBt(entry.syncedPosition, entry.syncedRotation);
    info.m_friction = kDefaultFriction;
    entry.rigidBody = std::make_unique<btRigidBody>(info);
    entry.restingFrom = m_steps;
    // Owner and id are both the body's own id, so triggers under the same body share its owner and
    // never pair with it.
    entry.tag = BulletTag{BulletTag::Role::Body, id, id, false, !body.isKinematic(), &entry};
    entry.rigidBody->setUserPointer(&entry.tag);
    if (body.isKinematic()) {
        entry.rigidBody->setCollisionFlags(entry.rigidBody->getCollisionFlags() |
                                           btCollisionObject::CF_KINEMATIC_OBJECT);
        entry.rigidBody->setActivationState(DISABLE_DEACTIVATION);
    }
    // Has to be set before the body is added, as addRigidBody would otherwise give it the world's
    // gravity.
    if (!body.useGravity()) entry.rigidBody->setFlags(entry.rigidBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_world->addRigidBody(entry.rigidBody.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    m_bodiesInWorldStale = true;
    ++m_addedSinceOptimize;
    if (!body.useGravity()) entry.rigidBody->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    if (!body.isKinematic()) {
        // Taken from the component, so a body rebuilt in flight, for a new mass say, flies on at
        // the same speed.
        entry.rigidBody->setLinearVelocity(toBt(body.m_velocity));
        entry.rigidBody->setAngularVelocity(toBt(body.m_angularVelocity));
    }
    entry.children = entry.wanted;
    entry.childEntries.clear();
    for (std::uint64_t childId : entry.children)
        entry.childEntries.push_back(&m_colliders[childId]);
    // These remember the component's own values: a mass of 0 is built as 1e-4 but kept as 0, and
    // so compares equal next time.
    entry.builtMass = body.mass();
    entry.builtKinematic = body.isKinematic();
    entry.builtGravity = body.useGravity();
    entry.dirty = false;
}

// Hands over what scripts asked of the body since the last sync and clears it, so a second call in
// the same sync adds nothing. The entry must have a Bullet body.
void PhysicsWorld::applyPending(BodyEntry& entry) {
    Rigidbody& body = *entry.body;
    btRigidBody& rb = *entry.rigidBody;
    if (body.isKinematic()) {
        // A kinematic body drops forces and written velocities instead of saving them for when it
        // turns dynamic.
        body.m_pendingForce = body.m_pendingImpulse = glm::vec3(0.0f);
        body.m_velocityWritten = false;
        return;
    }
    // Comes before the forces, so that an impulse adds to the written velocity rather than being
    // overwritten by it.
    if (body.m_velocityWritten) {
        rb.setLinearVelocity(toBt(body.m_velocity));
        rb.setAngularVelocity(toBt(body.m_angularVelocity));
        // Writing a zero velocity does not wake a sleeping body.
        if (body.m_velocity != glm::vec3(0.0f) || body.m_angularVelocity != glm::vec3(0.0f))
            rb.activate(true);
        body.m_velocityWritten = false;
    }
    if (body.m_pendingForce != glm::vec3(0.0f) || body.m_pendingImpulse != glm::vec3(0.0f)) {
        rb.applyCentralForce(toBt(body.m_pendingForce));
        rb.applyCentralImpulse(toBt(body.m_pendingImpulse));
        rb.activate(true);
        body.m_pendingForce = body.m_pendingImpulse = glm::vec3(0.0f);
        // An impulse changes the velocity at once, a force only during the step: with mass 2, an
        // impulse of 4 reads back as 2 more right away, while a force of 4 shows after the step.
        body.m_velocity = toGlm(rb.getLinearVelocity());
    }
    if (body.m_wakeRequested) rb.activate(true);
    // Handled after the wake request, so sleep wins when both were made. The velocities are zeroed
    // so that the body does not resume its old motion on waking.
    if (body.m_sleepRequested) {
        rb.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rb.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rb.setActivationState(ISLAND_SLEEPING);
        body.m_velocity = body.m_angularVelocity = glm::vec3(0.0f);
    }
    body.m_wakeRequested = body.m_sleepRequested = false;
    body.m_sleeping = rb.getActivationState() == ISLAND_SLEEPING;
}

// The broadphase tree takes new objects one by one and is rebalanced only a little per step, so after a
// scene's load its queries walk a lopsided tree until many steps have run. Rebalancing it whole once a
// quarter of its objects is new keeps queries at a tree's depth; what they find is the same.
void PhysicsWorld::optimizeAfterBulkAdds() {
    const std::size_t objects = m_colliders.size() + m_bodies.size();
    // Both limits must be met. With 400 entries, 99 additions return here (396 < 400) and 100 go
    // on, provided kBulkAddCount is reached as well.
    if (m_addedSinceOptimize < kBulkAddCount || m_addedSinceOptimize * 4 < objects) return;
    // The cast relies on the constructor having made a btDbvtBroadphase.
    static_cast<btDbvtBroadphase&>(*m_broadphase).optimize();
    m_addedSinceOptimize = 0;
}

// ---- stepping ------------------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    // Saved before the solver changes them, so that preStepVelocity can tell how fast a body came
    // in to a contact.
    for (BodyEntry* entry : bodiesInWorld())
        entry->preStepVelocity = toGlm(entry->rigidBody->getLinearVelocity());
    // With 0 as the substep limit Bullet takes one step of exactly dt and does not collect or
    // interpolate leftover time.
    m_world->stepSimulation(dt, 0, dt);
    // Raised after the collision pass but before the write-back, so bodies that moved in this step
    // are stamped with the number of the pass that will first see them there.
    ++m_steps;
    for (BodyEntry* entry : bodiesInWorld())
        writeBack(*entry);
}

void PhysicsWorld::writeBack(BodyEntry& entry) {
    Rigidbody& body = *entry.body;
    btRigidBody& rb = *entry.rigidBody;
    // For a kinematic body the transform leads and Bullet follows, so nothing is copied back.
    if (body.isKinematic()) return;
    body.m_sleeping = rb.getActivationState() == ISLAND_SLEEPING;
    body.m_velocity = toGlm(rb.getLinearVelocity());
    body.m_angularVelocity = toGlm(rb.getAngularVelocity());
    // Only a sleeping body is sure to have kept its pose through the step.
    if (body.m_sleeping) return;
    entry.restingFrom = m_steps;
    // Setting the pose makes the transform report a move and may queue this body and its parts.
    // The synced pose stored below keeps the next sync from taking that for a teleport.
    Transform& t = body.transform();
    t.setPositionAndRotation(toGlm(rb.getWorldTransform().getOrigin()),
                             glm::normalize(toGlm(rb.getWorldTransform().getRotation())));
    // Remember what the transform reads back, so only a real move counts as a teleport.
    entry.syncedPosition = t.position();
    entry.syncedRotation = t.rotation();
}

Rigidbody* PhysicsWorld::attachedRigidbody(const Collider& collider) const {
    auto it = m_colliders.find(collider.instanceId());
    // A collider not registered here has no cache entry, so the component is asked directly.
    if (it == m_colliders.end()) return collider.attachedRigidbody();
    const ColliderEntry& entry = it->second;
    const std::uint64_t hierarchy = Transform::hierarchyStamp(), components = componentSetStamp();
    // The answer can change through re-parenting or through components coming and going, and each
    // has its stamp; while both stand still the cached pointer holds.
    if (entry.attachedHierarchy != hierarchy || entry.attachedComponents != components) {
        entry.attached = collider.attachedRigidbody();
        entry.attachedHierarchy = hierarchy;
        entry.attachedComponents = components;
    }
    return entry.attached;
}

CharacterController* PhysicsWorld::controllerAbove(const ColliderEntry& entry) {
    return entry.collider->gameObject().getComponentInParent<CharacterController>();
}

// Gives zero for a collider without a rigid body or with one unknown to this world.
glm::vec3 PhysicsWorld::preStepVelocity(const Collider& collider) const {
    const Rigidbody* body = attachedRigidbody(collider);
    if (!body) return glm::vec3(0.0f);
    auto it = m_bodies.find(body->instanceId());
    return it == m_bodies.end() ? glm::vec3(0.0f) : it->second.preStepVelocity;
}

// ---- lookups -------------------------------------------------------------------------------------------

const PhysicsWorld::ColliderEntry* PhysicsWorld::entryOf(const btCollisionObject* object,
                                                         int childIndex) const {
    // Objects without a user pointer, such as the probes used in queries, belong to no collider.
    const auto* tag = object ? static_cast<const BulletTag*>(object->getUserPointer()) : nullptr;
    if (!tag || !tag->entry) return nullptr;
    const ColliderEntry* entry = nullptr;
    if (tag->role == BulletTag::Role::Body) {
        const auto& children = static_cast<const BodyEntry*>(tag->entry)->childEntries;
        // A body needs a valid child index to tell its colliders apart; -1 gives null here,
        // whereas for other roles the index is ignored.
        if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= children.size()) return nullptr;
        entry = children[static_cast<std::size_t>(childIndex)];
    } else {
        entry = static_cast<const ColliderEntry*>(tag->entry);
    }
    return entry->collider ? entry : nullptr;
}

bool PhysicsWorld::accepts(const ColliderEntry& entry, const QueryFilter& filter) const {
    const int layer = entry.collider->layer();
    // Layer 3 passes when bit 3 (value 8) is set in the mask. The range check comes first because
    // shifting by 32 or more is undefined.
    if (layer < 0 || layer >= 32 || (filter.layerMask & (1u << layer)) == 0) return false;
    if (entry.tag.trigger && !filter.triggers) return false;
    if (filter.skipOwner != 0 && entry.tag.owner == filter.skipOwner) return false;
    // Leaves out parts of rigid bodies only; kinematic objects that follow an owner and triggers
    // are not stopped by this line.
    if (filter.staticOnly && entry.tag.role == BulletTag::Role::Body) return false;
    return true;
}

// ---- queries -------------------------------------------------------------------------------------------

namespace {

bool isOurs(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object && object->getUserPointer();
}

// Gathers each accepted hit along a ray, not just the nearest. The filter is applied per hit
// because a compound's children can lie on different layers.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsWorld& world, const QueryFilter& filter, const glm::vec3& from,
                 const glm::vec3& to)
        : m_world(world), m_filter(filter), m_from(from), m_to(to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return isOurs(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound Bullet puts the child index in this field, for a mesh the triangle index,
        // and for simple shapes there is no info at all. entryOf reads it only for bodies, so the
        // triangle index does no harm.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const auto* entry = m_world.entryOf(result.m_collisionObject, child);
        if (!entry || !m_world.accepts(*entry, m_filter)) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        const float fraction = result.m_hitFraction;
        // The fraction runs from 0 to 1 along the ray: from (0, 0, 0) to (0, 0, 50), 0.2 gives
        // distance 10 and point (0, 0, 10).
        hits.push_back({entry->collider, fraction * glm::length(m_to - m_from),
                        m_from + (m_to - m_from) * fraction, glm::normalize(toGlm(normal))});
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction; // keep collecting every hit along the ray
    }

    std::vector<RawHit> hits;

private:
    const PhysicsWorld& m_world;
    QueryFilter m_filter;
    glm::vec3 m_from, m_to;
};

// Gathers the contact points between a probe shape and the accepted colliders. One collider can
// appear several times, once per point; the callers decide by the sign of the distance what
// counts.
class ContactCollector : public btCollisionWorld::ContactResultCallback {
public:
    ContactCollector(const PhysicsWorld& world, const QueryFilter& filter, const btCollisionObject& probe)
        : m_world(world), m_filter(filter), m_probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return isOurs(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet may hand over the probe as either side, so the obstacle and its child index come
        // from the other one.
        const bool probeIsA = a->getCollisionObject() == &m_probe;
        const auto* entry = probeIsA ? m_world.entryOf(b->getCollisionObject(), indexB)
                                     : m_world.entryOf(a->getCollisionObject(), indexA);
        if (!entry || !m_world.accepts(*entry, m_filter)) return 0.0f;
        // Bullet's normal points from b to a: turn it to point out of the obstacle, towards the probe.
        const glm::vec3 normal = toGlm(point.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        found.push_back({entry->collider, point.getDistance(), normal});
        return 0.0f;
    }

    struct Found {
        Collider* collider;
        float distance;
        glm::vec3 normal;
    };
    std::vector<Found> found;

private:
    const PhysicsWorld& m_world;
    QueryFilter m_filter;
    const btCollisionObject& m_probe;
};

// Keeps the closest hit of a moving convex shape. Objects are refused before they are tested,
// because the base class remembers one hit and an unwanted object in front would hide what lies
// behind it.
class SweepCollector : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCollector(const PhysicsWorld& world, const QueryFilter& filter, const btVector3& from,
                   const btVector3& to)
        : ClosestConvexResultCallback(from, to), m_world(world), m_filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!isOurs(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const BulletTag*>(object->getUserPointer());
        if (tag->role == BulletTag::Role::Body) return !m_filter.staticOnly;
        // The index is not needed here, since bodies were dealt with above.
        const auto* entry = m_world.entryOf(object, -1);
        return entry && m_world.accepts(*entry, m_filter);
    }

private:
    const PhysicsWorld& m_world;
    QueryFilter m_filter;
};

} // namespace

// Hits come back unsorted, and a mesh can give one per triangle crossed. Both ends must be finite,
// because distance and point are worked out from their difference.
std::vector<RawHit> PhysicsWorld::rayAll(const glm::vec3& from, const glm::vec3& to,
                                         const QueryFilter& filter) {
    RayCollector collector(*this, filter, from, to);
    m_world->rayTest(toBt(from), toBt(to), collector);
    return std::move(collector.hits);
}

std::vector<Collider*> PhysicsWorld::overlap(btCollisionShape& shape, const glm::vec3& position,
                                             const glm::quat& rotation, const QueryFilter& filter) {
    // The probe lives on the stack and is never added to the world, so it leaves no trace in the
    // broadphase.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(toBt(position, rotation));
    ContactCollector collector(*this, filter, probe);
    m_world->contactTest(&probe, collector);
    std::vector<Collider*> out;
    for (const auto& f : collector.found) {
        // Distance 0 counts, so touching is overlapping. A collider with several contact points is
        // listed several times.
        if (f.distance <= 0.0f) out.push_back(f.collider);
    }
    return out;
}

SweepHit PhysicsWorld::sweep(btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                             const QueryFilter& filter) {
    SweepCollector collector(*this, filter, toBt(from), toBt(to));
    // The shape keeps the identity rotation from start to end, so only its position is swept.
    const btQuaternion upright = btQuaternion::getIdentity();
    m_world->convexSweepTest(&shape, btTransform(upright, toBt(from)), btTransform(upright, toBt(to)),
                             collector);
    SweepHit hit;
    if (!collector.hasHit()) return hit;
    hit.hit = true;
    // The share of the way covered before the hit: 0.25 on a path of 4 units means 1 unit.
    hit.fraction = collector.m_closestHitFraction;
    hit.normal = glm::normalize(toGlm(collector.m_hitNormalWorld));
    return hit;
}

std::vector<Penetration> PhysicsWorld::penetrations(btCollisionShape& shape, const glm::vec3& position,
                                                    const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(toBt(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    ContactCollector collector(*this, filter, probe);
    m_world->contactTest(&probe, collector);
    std::vector<Penetration> out;
    for (const auto& f : collector.found) {
        // Here mere touching does not count. A distance of -0.02 becomes a depth of 0.02, with the
        // normal pointing the way the probe has to move to get out. Each contact point gives its
        // own item, so one collider may add several.
        if (f.distance < 0.0f) out.push_back({f.normal, -f.distance});
    }
    return out;
}

void PhysicsWorld::collectContacts(std::vector<RawContact>& out, float slop) const {
    // Goes through the manifolds still held by the dispatcher, which includes those of resting
    // pairs whose narrow phase was skipped in the last step.
    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Bullet also keeps points that are slightly apart. With a slop of 0.01, a gap of
            // 0.005 is reported and one of 0.02 is not.
            if (point.getDistance() > slop) continue;
            // The point's index is the child number for a body's compound, which tells which of
            // its colliders was touched.
            const ColliderEntry* a = entryOf(manifold->getBody0(), point.m_index0);
            const ColliderEntry* b = entryOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            // The position is the midpoint between the two surfaces, and the normal points from b
            // towards a. The pair counts as a trigger contact if either side is one.
            out.push_back({a->collider, b->collider, a->tag.trigger || b->tag.trigger,
                           toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                           toGlm(point.m_normalWorldOnB), point.getDistance()});
        }
    }
}

} // namespace engine
