/*
 * Stores a box as centre and half sizes and derives its corners on request for the containment and
 * growth operations.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box, kept as a centre and half sizes (world space for colliders, object space for meshes).
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    // Takes the full size: a size of 2 is stored as extents of 1.
    Bounds(const glm::vec3& centre, const glm::vec3& size) : center(centre), extents(size * 0.5f) {}
    static Bounds fromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    bool contains(const glm::vec3& point) const {
        const glm::vec3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Touching boxes intersect.
    bool intersects(const Bounds& other) const {
        // Centres at 0 and 2 with half sizes of 1 give 2 <= 2 on that axis, so they touch.
        const glm::vec3 d = glm::abs(center - other.center);
        const glm::vec3 r = extents + other.extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    // A default box is the single point at the origin, so growing one keeps the origin inside.
    void encapsulate(const glm::vec3& point) {
        *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace engine
