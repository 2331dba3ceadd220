/*
 * Connects colliders to the physics service and computes their world-space boxes. Waking registers
 * a collider, enabling and disabling report a structure change, and destruction is reported before
 * the destructor removes it. Apart from awake, these steps look the service up and do nothing when
 * it is absent. The boxes come from the local geometry and the current transform on each call,
 * with nothing cached.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Shared by all colliders and only ever incremented, so a reader can compare it with a value kept
// earlier to see whether anything was bumped.
std::uint64_t g_physicsFieldsStamp = 0;

// Needs at least one point: with none, the inverted starting limits would be returned as the box.
Bounds boundsOfPoints(const glm::mat4& toWorld, const glm::vec3* points, std::size_t count) {
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 p(toWorld * glm::vec4(points[i], 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::fromMinMax(lo, hi);
}

Bounds boxBounds(const glm::mat4& toWorld, const glm::vec3& centre, const glm::vec3& half) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs: i = 5 is binary 101 and gives +x, -y, +z.
        corners[i] =
            centre + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    }
    return boundsOfPoints(toWorld, corners, 8);
}

float largestAbs(const glm::vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

std::uint64_t physicsFieldsStamp() {
    return g_physicsFieldsStamp;
}
void bumpPhysicsFieldsStamp() {
    ++g_physicsFieldsStamp;
}

// The derived part is already destroyed here, so remove() cannot reach the concrete collider's
// geometry().
Collider::~Collider() {
    // Teardown may free a collider after the run's services are gone: then there is nothing to tell.
    if (Physics* physics = engine().findStore<Physics>()) physics->remove(*this);
}

void Collider::awake() {
    Physics::get(engine()).add(*this);
}

void Collider::onEnable() {
    if (Physics* physics = engine().findStore<Physics>()) physics->structureChanged();
}

void Collider::onDisable() {
    if (Physics* physics = engine().findStore<Physics>()) physics->structureChanged();
}

void Collider::onDestroy() {
    if (Physics* physics = engine().findStore<Physics>()) physics->colliderDestroyed(*this);
}

int Collider::layer() const {
    return gameObject().layer();
}

// The search starts at the collider's own object and climbs, so the nearest body wins; null means
// no ancestor has one.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().getComponentExact<Rigidbody>()) return body;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const ColliderGeometry g = geometry();
    const Transform& t = transform();
    const glm::mat4 toWorld = t.localToWorldMatrix();
    switch (g.shape) {
    case ColliderShape::Box:
        return boxBounds(toWorld, g.center, glm::abs(g.size) * 0.5f);
    case ColliderShape::Sphere: {
        const glm::vec3 centre(toWorld * glm::vec4(g.center, 1.0f));
        // A sphere stays a sphere under uneven scale, its radius following the largest axis.
        const float r = std::abs(g.radius) * largestAbs(t.lossyScale());
        return Bounds(centre, glm::vec3(2.0f * r));
    }
    case ColliderShape::Capsule: {
        const int axis = std::clamp(g.direction, 0, 2);
        glm::vec3 across = t.lossyScale();
        // Zeroing the capsule's own axis leaves only the two cross axes to scale the radius.
        across[axis] = 0.0f;
        const float r = std::abs(g.radius) * largestAbs(across);
        const float scaledHeight = std::abs(g.height * t.lossyScale()[axis]);
        // Distance from the centre to each cap centre: height 2 and radius 0.5 give 0.5. It stops
        // at zero, where the capsule is a sphere.
        const float half = std::max(0.0f, scaledHeight * 0.5f - r);
        glm::vec3 axisDir(0.0f);
        axisDir[axis] = 1.0f;
        // Character controllers stay upright whatever their transform's rotation.
        const bool upright = dynamic_cast<const CharacterController*>(this) != nullptr;
        // The upright centre uses scale without rotation, matching the offset in
        // CharacterController::move().
        const glm::vec3 centre = upright ? t.position() + t.lossyScale() * g.center
                                         : glm::vec3(toWorld * glm::vec4(g.center, 1.0f));
        const glm::quat rotation = upright ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : t.rotation();
        const glm::vec3 tip = rotation * axisDir * half;
        Bounds b =
            Bounds::fromMinMax(glm::min(centre - tip, centre + tip), glm::max(centre - tip, centre + tip));
        // The box so far spans only the two cap centres, so the radius is added on every side.
        b.extents += glm::vec3(r);
        return b;
    }
    case ColliderShape::Mesh:
        // A mesh without vertices gets an empty box at its position, since boundsOfPoints cannot
        // take zero points.
        if (!g.vertices || g.vertices->empty()) return Bounds(t.position(), glm::vec3(0.0f));
        return boundsOfPoints(toWorld, g.vertices->data(), g.vertices->size());
    }
    return Bounds(t.position(), glm::vec3(0.0f));
}

GameObject* Collision::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

} // namespace engine
