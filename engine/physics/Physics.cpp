/*
 * Connects the engine's frame loop and public queries to one PhysicsWorld and one ContactTracker.
 * The first get attaches to the engine and registers the fixed-step handler, which syncs the
 * world, steps it and then delivers contact events. Ray and overlap queries reject unusable input,
 * bring the world up to date, ask it for raw results and return them without duplicates in a
 * repeatable order. Steps and queries share m_fullySyncedFrame, which decides whether a query
 * needs a full sync or only the cheaper one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rays longer than this are cut to it: Bullet works in single precision.
constexpr float kMaxRayLength = 100000.0f;

} // namespace

Physics::Physics() = default;

Physics::~Physics() {
    // The registered handler captures this, so it must not outlast the object. An instance that
    // was never attached has no engine and nothing to remove.
    if (m_engine) m_engine->removePhaseHandler(m_handler);
}

Physics& Physics::get(Engine& engine) {
    Physics& physics = engine.store<Physics>();
    if (!physics.m_engine) physics.attach(engine);
    return physics;
}

void Physics::attach(Engine& engine) {
    m_engine = &engine;
    m_world = std::make_unique<PhysicsWorld>(engine.log());
    // The tracker keeps a reference to the world, so the world has to be created first.
    m_contacts = std::make_unique<ContactTracker>(*m_world);
    m_handler = engine.addPhaseHandler(FramePhase::FixedStep, [this] { step(); });
}

void Physics::setGravity(const glm::vec3& gravity) {
    m_world->setGravity(gravity);
}
glm::vec3 Physics::gravity() const {
    return m_world->gravity();
}

void Physics::add(Collider& collider) {
    m_world->addCollider(collider);
}
void Physics::add(Rigidbody& body) {
    m_world->addBody(body);
}

// Drops the collider's contact pairs without sending exits. When partners should hear of the end,
// colliderDestroyed has to run before this, while the pairs still exist.
void Physics::remove(Collider& collider) {
    m_contacts->forget(collider.instanceId());
    m_world->forgetCollider(collider.instanceId());
}

void Physics::remove(Rigidbody& body) {
    m_world->forgetBody(body.instanceId());
}

void Physics::colliderDestroyed(Collider& collider) {
    m_contacts->colliderDestroyed(collider);
}

void Physics::syncTransforms() {
    m_world->sync();
}

void Physics::structureChanged() {
    // May be called before attach, when there is no world to tell yet.
    if (m_world) m_world->structureChanged();
}

// Plain fields are read by every step and by the first query of a frame without one; later queries in the
// frame only bring up to date what moved, was added, removed, enabled, disabled or re-parented, so their
// cost does not grow with the scene.
void Physics::syncForQuery() {
    const std::int64_t frame = m_engine->time().frameCount;
    if (frame != m_fullySyncedFrame) {
        m_fullySyncedFrame = frame;
        m_world->sync();
    } else {
        m_world->syncMoved();
    }
    m_world->optimizeAfterBulkAdds();
}

// The order matters: sync brings field changes into the world before it moves, and the tracker
// reads the contacts that this step produced.
void Physics::step() {
    m_world->sync();
    // Set before contacts are delivered, so a query made from a contact hook, or later in the same
    // frame, takes the syncMoved path.
    m_fullySyncedFrame = m_engine->time().frameCount;
    m_world->step(m_engine->time().fixedDeltaTime);
    m_contacts->update(*m_world);
}

// ---- queries -------------------------------------------------------------------------------------------

bool Physics::includeTriggers(QueryTriggerInteraction triggers) const {
    if (triggers == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

// Gathers every hit and takes the first, which is the nearest because raycastAll sorts by
// distance. It therefore costs as much as raycastAll.
std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = raycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too. Adding the origin's components tests
    // all three at once, since a NaN in one makes the sum NaN.
    if (!(length > 1e-8f) || !(maxDistance > 0.0f) || std::isnan(origin.x + origin.y + origin.z)) return {};
    const float distance = std::min(maxDistance, kMaxRayLength);
    syncForQuery();
    const QueryFilter filter{layerMask, includeTriggers(triggers), false, 0};
    // The direction's length does not affect the reach: direction (0, 0, 2) with a maxDistance of
    // 5 ends the ray 5 units along z.
    std::vector<RawHit> raw = m_world->rayAll(origin, origin + direction / length * distance, filter);

    // One hit per collider (a mesh reports every triangle it is hit on): its nearest.
    std::sort(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances fall back to the creation id, so ties come out the same way each time.
        return a.collider->instanceId() < b.collider->instanceId();
    });
    std::vector<RaycastHit> hits;
    for (const RawHit& r : raw) {
        // The raw hits are already sorted, so the first one seen for a collider is its nearest:
        // hits at 2 and 3 on one mesh keep only the 2.
        const bool seen = std::any_of(hits.begin(), hits.end(),
                                      [&](const RaycastHit& h) { return h.collider == r.collider; });
        if (!seen) hits.push_back({r.point, r.normal, r.distance, r.collider});
    }
    return hits;
}

std::vector<Collider*> Physics::sortedUnique(std::vector<Collider*> colliders) const {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
    // std::unique only removes neighbours, so it relies on the sort by id having put repeats of a
    // collider side by side.
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    return colliders;
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // Rejects negative and NaN radii before any syncing. Zero passes and is raised to 1e-4 below,
    // so a point query still has a shape with some size.
    if (!(radius >= 0.0f)) return {};
    syncForQuery();
    btSphereShape sphere(std::max(radius, 1e-4f));
    const QueryFilter filter{layerMask, includeTriggers(triggers), false, 0};
    return sortedUnique(m_world->overlap(sphere, center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), filter));
}

std::vector<Collider*> Physics::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    if (!(halfExtents.x >= 0.0f && halfExtents.y >= 0.0f && halfExtents.z >= 0.0f)) return {};
    syncForQuery();
    // Each axis is raised on its own, so a flat box such as (2, 0, 2) becomes (2, 0.0001, 2).
    btBoxShape box(btVector3(std::max(halfExtents.x, 1e-4f), std::max(halfExtents.y, 1e-4f),
                             std::max(halfExtents.z, 1e-4f)));
    box.setMargin(0.0f);
    const QueryFilter filter{layerMask, includeTriggers(triggers), false, 0};
    return sortedUnique(m_world->overlap(box, center, glm::normalize(rotation), filter));
}

std::vector<Collider*> Physics::overlapBounds(const Bounds& box, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // overlapBox returns nothing for negative half extents, so inverted bounds are flipped first:
    // (-1, 2, 3) is tested as (1, 2, 3).
    return overlapBox(box.center, glm::abs(box.extents), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), layerMask,
                      triggers);
}

// ---- small pieces of the public types ------------------------------------------------------------------

Rigidbody* RaycastHit::rigidbody() const {
    // Looked up at the call and not stored with the hit, so re-parenting the collider after the
    // query can change the answer.
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

} // namespace engine
