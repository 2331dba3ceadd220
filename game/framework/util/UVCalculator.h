#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace game {

// A box projection of texture coordinates for a vertex array read as consecutive triangles.
class UVCalculator {
public:
    enum class Facing : std::int32_t { Up = 0, Forward = 1, Right = 2 };

    // One coordinate per vertex; vertices after the last whole triangle get (0, 1).
    static std::vector<glm::vec2> CalculateUVs(const std::vector<glm::vec3>& v, float scale);
    // Right always wins the first pair, so a left-facing normal never ends as Right's mirror.
    static Facing FacingDirection(const glm::vec3& v);
    static bool FacesThisWay(const glm::vec3& v, const glm::vec3& dir, Facing p, float& maxDot, Facing& ret);
    static std::pair<glm::vec2, glm::vec2> ScaledUV(const glm::vec2& uv1, const glm::vec2& uv2, float scale) {
        return {uv1 / scale, uv2 / scale};
    }
};

} // namespace game
