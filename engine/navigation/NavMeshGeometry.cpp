/*
 * Turns boxes into the input of a mesh build. A walkable box passes through corners(), addFace()
 * and addTriangle() to become outward-facing triangles, while an obstacle is flattened onto the
 * ground plane as a convex outline with a height range. Only walkable vertices widen the bounds,
 * so an obstacle reaching past the floor leaves them as they are.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include "engine/math/MathUtil.h"

#include <algorithm>

namespace engine {

namespace {

// Below this height a box counts as a flat quad.
constexpr float kFlatHeight = 1e-4f;

float cross2(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull of points on the ground plane (monotone chain).
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const auto& p : points) {
        // Popping on zero as well drops repeated and collinear points, such as the second copy of
        // each ground point that an upright box projects.
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    // `lower` keeps this pass from popping the finished lower chain; the walk starts at the
    // second-last point, as the last is already in the hull.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross2(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so that repeat is cut.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

} // namespace

std::array<glm::vec3, 8> NavMeshGeometry::corners(const NavMeshBox& box) {
    const glm::vec3 half = glm::abs(box.size) * 0.5f;
    std::array<glm::vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                              (i & 4) ? half.z : -half.z};
        out[static_cast<std::size_t>(i)] = box.position + box.rotation * local;
    }
    return out;
}

void NavMeshGeometry::addWalkable(const NavMeshBox& box) {
    const auto c = corners(box);
    const glm::quat& r = box.rotation;
    // Top face: corners with +y (bits 2, 3, 6, 7).
    addFace(c, 2, 3, 7, 6, r * kUp);
    // A flat quad gets only its top face; the others would be slivers or lie in nearly the same
    // plane.
    if (std::abs(box.size.y) <= kFlatHeight) return;
    addFace(c, 0, 1, 5, 4, -(r * kUp));
    addFace(c, 1, 3, 7, 5, r * kRight);
    addFace(c, 0, 2, 6, 4, -(r * kRight));
    addFace(c, 4, 5, 7, 6, r * kForward);
    addFace(c, 0, 1, 3, 2, -(r * kForward));
}

void NavMeshGeometry::addObstacle(const NavMeshBox& box) {
    const auto c = corners(box);
    ObstacleFootprint footprint;
    footprint.minY = c[0].y;
    footprint.maxY = c[0].y;
    std::vector<glm::vec2> ground;
    for (const auto& p : c) {
        footprint.minY = std::min(footprint.minY, p.y);
        footprint.maxY = std::max(footprint.maxY, p.y);
        ground.emplace_back(p.x, p.z);
    }
    for (const auto& p : convexHull(std::move(ground))) {
        footprint.outline.insert(footprint.outline.end(), {p.x, 0.0f, p.y});
    }
    // Nine floats are three points. An upright box of zero width collapses to two points and
    // encloses no ground, so it is dropped.
    if (footprint.outline.size() >= 9) m_obstacles.push_back(std::move(footprint));
}

int NavMeshGeometry::addVertex(const glm::vec3& v) {
    // The first vertex sets both bounds; growing them from their zero defaults would pull the
    // origin in.
    if (m_vertices.empty()) {
        m_min = v;
        m_max = v;
    }
    m_min = glm::min(m_min, v);
    m_max = glm::max(m_max, v);
    m_vertices.insert(m_vertices.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void NavMeshGeometry::addFace(const std::array<glm::vec3, 8>& c, int a, int b, int d, int e,
                              const glm::vec3& outward) {
    const int ia = addVertex(c[static_cast<std::size_t>(a)]);
    const int ib = addVertex(c[static_cast<std::size_t>(b)]);
    const int id = addVertex(c[static_cast<std::size_t>(d)]);
    const int ie = addVertex(c[static_cast<std::size_t>(e)]);
    addTriangle(ia, ib, id, outward);
    addTriangle(ia, id, ie, outward);
}

void NavMeshGeometry::addTriangle(int a, int b, int c, const glm::vec3& outward) {
    auto at = [this](int i) {
        const auto k = static_cast<std::size_t>(i) * 3;
        return glm::vec3{m_vertices[k], m_vertices[k + 1], m_vertices[k + 2]};
    };
    // Recast reads the facing from the winding: cross(b - a, c - a) must point out of the solid.
    const glm::vec3 normal = glm::cross(at(b) - at(a), at(c) - at(a));
    // For the top face of an upright box, corners 2, 3, 7 give a normal pointing down, so the
    // order becomes 2, 7, 3.
    if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
    m_triangles.insert(m_triangles.end(), {a, b, c});
}

} // namespace engine
