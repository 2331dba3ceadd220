/*
 * Projects each triangle flat along one axis to get texture coordinates. CalculateUVs builds the
 * triangle's normal, FacingDirection compares its dot products through FacesThisWay, and the two
 * coordinates left over, divided by a non-zero scale, become the UV.
 */
#include "game/framework/util/UVCalculator.h"

#include <glm/geometric.hpp>
#include <limits>

namespace game {

// The test is strict, so on a tie the earlier candidate stays.
bool UVCalculator::FacesThisWay(const glm::vec3& v, const glm::vec3& dir, Facing p, float& maxDot,
                                Facing& ret) {
    const float t = glm::dot(v, dir);
    if (t <= maxDot) return false;
    ret = p;
    maxDot = t;
    return true;
}

UVCalculator::Facing UVCalculator::FacingDirection(const glm::vec3& v) {
    Facing ret = Facing::Up;
    float maxDot = -std::numeric_limits<float>::infinity();
    if (!FacesThisWay(v, glm::vec3(1, 0, 0), Facing::Right, maxDot, ret))
        FacesThisWay(v, glm::vec3(-1, 0, 0), Facing::Right, maxDot, ret);
    // The negative axis is tried only when the positive one loses: for (0, 0, -2) the first call
    // yields -2, the second wins with 2.
    if (!FacesThisWay(v, glm::vec3(0, 0, 1), Facing::Forward, maxDot, ret))
        FacesThisWay(v, glm::vec3(0, 0, -1), Facing::Forward, maxDot, ret);
    if (!FacesThisWay(v, glm::vec3(0, 1, 0), Facing::Up, maxDot, ret))
        FacesThisWay(v, glm::vec3(0, -1, 0), Facing::Up, maxDot, ret);
    return ret;
}

std::vector<glm::vec2> UVCalculator::CalculateUVs(const std::vector<glm::vec3>& v, float scale) {
    std::vector<glm::vec2> uvs(v.size());
    // Integer division drops the remainder: 7 vertices give 6, leaving index 6 to the last loop.
    const std::size_t whole = v.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        // Its length is irrelevant, because only the order of the dot products counts.
        const glm::vec3 normal = glm::cross(v[i + 1] - v[i], v[i + 2] - v[i]);
        const Facing facing = FacingDirection(normal);
        for (std::size_t k = i; k < i + 3; ++k) {
            switch (facing) {
            case Facing::Forward:
                uvs[k] = glm::vec2(v[k].x, v[k].y) / scale;
                break;
            case Facing::Up:
                uvs[k] = glm::vec2(v[k].x, v[k].z) / scale;
                break;
            case Facing::Right:
                uvs[k] = glm::vec2(v[k].y, v[k].z) / scale;
                break;
            }
        }
    }
    for (std::size_t k = whole; k < v.size(); ++k)
        uvs[k] = glm::vec2(0.0f, 1.0f);
    return uvs;
}

} // namespace game
