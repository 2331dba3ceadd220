/*
 * Moves an upright capsule by sweeping it through the physics world and sliding along what it
 * hits. A move first pushes the capsule out of overlaps, then repeats sweep, advance and removal
 * of the blocked motion, and finally pushes out again before writing the transform. The flags
 * gathered from the hit normals decide whether it is grounded.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The gap kept between the capsule and what it slides along; contacts within it count as touching.
constexpr float kSkin = 0.01f;
constexpr float kMinMove = 1e-5f;
constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 4;

glm::vec3 pushOut(PhysicsWorld& world, btCollisionShape& shape, glm::vec3 centre, const QueryFilter& filter) {
    for (int i = 0; i < kMaxPushes; ++i) {
        const std::vector<Penetration> found = world.penetrations(shape, centre, filter);
        if (found.empty()) break;
        // The deepest first is enough: the next pass sees what is left.
        const auto deepest =
            std::max_element(found.begin(), found.end(),
                             [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
        // The small extra beyond the depth leaves a gap, so the same contact is not found again at
        // once.
        centre += deepest->normal * (deepest->depth + 0.1f * kSkin);
    }
    return centre;
}

} // namespace

ColliderGeometry CharacterController::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.center = center();
    g.radius = m_radius;
    g.height = m_height;
    g.direction = 1;
    return g;
}

std::uint32_t CharacterController::move(const glm::vec3& delta) {
    if (!isActiveAndEnabled()) {
        engine().log().warning("move ignored: the character controller on '{}' is disabled",
                               gameObject().name());
        return CollisionNone;
    }
    Physics& physics = Physics::get(engine());
    physics.syncForQuery();
    PhysicsWorld& world = physics.world();

    const glm::vec3 scale = transform().lossyScale();
    const float r = std::max(m_radius * std::max(std::abs(scale.x), std::abs(scale.z)), 1e-3f);
    const float h = m_height * std::abs(scale.y);
    // Bullet's capsule height is the distance between the cap centres: radius 0.5 and height 2
    // give 1. A height below the diameter leaves a sphere.
    btCapsuleShape capsule(r, std::max(0.0f, h - 2.0f * r));
    const QueryFilter filter{0xFFFFFFFFu, false, true, instanceId()};
    const float groundCos = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
    // The offset is scaled but not rotated, as the capsule stays upright; the same value is
    // subtracted again when the position is written.
    const glm::vec3 offset = scale * center();

    m_flags = CollisionNone;
    glm::vec3 centre = pushOut(world, capsule, transform().position() + offset, filter);
    glm::vec3 remaining = delta;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = glm::length(remaining);
        if (length < kMinMove) break;
        const glm::vec3 dir = remaining / length;
        const SweepHit hit = world.sweep(capsule, centre, centre + dir * (length + kSkin), filter);
        if (!hit.hit) {
            centre += remaining;
            break;
        }
        // The normal has to face against the motion, because the sign of its y tells ground from
        // ceiling below.
        const glm::vec3 normal = glm::dot(hit.normal, dir) > 0.0f ? -hit.normal : hit.normal;
        // The sweep reaches one skin further than the move, and the skin is taken off again: for a
        // length of 1, a hit at fraction 0.5 gives 0.505 - 0.01 = 0.495.
        const float travel = std::clamp(hit.fraction * (length + kSkin) - kSkin, 0.0f, length);
        centre += dir * travel;
        if (normal.y >= groundCos) {
            m_flags |= CollisionBelow;
        } else if (normal.y <= -groundCos) {
            m_flags |= CollisionAbove;
        } else {
            m_flags |= CollisionSides;
        }
        remaining -= dir * travel;
        // Removing the part along the normal leaves motion along the surface for the next pass.
        remaining -= normal * glm::dot(remaining, normal);
    }
    centre = pushOut(world, capsule, centre, filter);
    transform().setPosition(centre - offset);
    m_grounded = (m_flags & CollisionBelow) != 0;
    return m_flags;
}

} // namespace engine
