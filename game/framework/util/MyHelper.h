#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/util/OrderedDictionary.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Helpers that screens, effects and input handlers share: smoothing, layout and small geometry utilities.
class MyHelper {
public:
    enum class MyDirection : std::int32_t {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
        Forward = 4,
        Backward = 5,
    };

    // The share of the remaining distance to cover this frame in exponential smoothing, in [0, 1]; 1 (no
    // smoothing) for a negative dampening.
    static float DampenFactor(float dampening, float elapsed);
    // The centre of cell `index` of a countX x countY grid centred on the origin, filled row by row from
    // the top left; zero for an empty grid.
    static glm::vec3 Layout_GetLocalPositionInGrid(int index, int countX, int countY, float width,
                                                   float height);
    // Each distinct value with its number of occurrences, in order of first appearance; none for an empty
    // list.
    template <class T>
    static std::optional<engine::OrderedDictionary<T, int>>
    ListToDictionaryCount(const std::vector<T>* data) {
        if (!data || data->empty()) return std::nullopt;
        engine::OrderedDictionary<T, int> counts;
        for (const T& value : *data)
            ++counts[value];
        return counts;
    }

    // The projection of the point on the infinite line through start and end; start when they coincide.
    static glm::vec3 GetClosestOnLineFromPoint(const glm::vec3& start, const glm::vec3& end,
                                               const glm::vec3& point);
    // The names from the root down to the object, joined with "/".
    static std::string NameWithRoot(const engine::Transform* obj);
    static glm::vec3 TranslateScaleAgainst(const glm::vec3& myScale, const glm::vec3& parentScale);
    // The component-wise extremes of the mesh's vertices and their difference; zero without vertices.
    static void CalculateMeshBounds(const engine::Mesh* mesh, glm::vec3& meshMin, glm::vec3& meshMax,
                                    glm::vec3& meshSize);
};

} // namespace game
