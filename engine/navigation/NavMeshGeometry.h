#pragma once

#include "engine/navigation/NavMeshData.h"

#include <array>
#include <vector>

namespace engine {

// A static obstacle as the build sees it: its outline seen from above and its height range.
struct ObstacleFootprint {
    std::vector<float> outline; // x, y, z per point; convex
    float minY = 0.0f;
    float maxY = 0.0f;
};

// World-space input of one navigation-mesh build: walkable triangles and obstacle footprints.
class NavMeshGeometry {
public:
    void addWalkable(const NavMeshBox& box);
    void addObstacle(const NavMeshBox& box);

    bool hasWalkables() const { return !m_triangles.empty(); }
    const std::vector<float>& vertices() const { return m_vertices; }
    const std::vector<int>& triangles() const { return m_triangles; }
    int vertexCount() const { return static_cast<int>(m_vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(m_triangles.size() / 3); }
    const std::vector<ObstacleFootprint>& obstacles() const { return m_obstacles; }
    glm::vec3 boundsMin() const { return m_min; }
    glm::vec3 boundsMax() const { return m_max; }

    // The eight corners of a box, bit 0 choosing +x, bit 1 +y, bit 2 +z.
    static std::array<glm::vec3, 8> corners(const NavMeshBox& box);

private:
    int addVertex(const glm::vec3& v);
    void addFace(const std::array<glm::vec3, 8>& c, int a, int b, int d, int e, const glm::vec3& outward);
    void addTriangle(int a, int b, int c, const glm::vec3& outward);

    std::vector<float> m_vertices;
    std::vector<int> m_triangles;
    std::vector<ObstacleFootprint> m_obstacles;
    glm::vec3 m_min{0.0f};
    glm::vec3 m_max{0.0f};
};

} // namespace engine
