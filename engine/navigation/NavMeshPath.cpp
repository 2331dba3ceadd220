/*
 * Sums the straight distances between neighbouring corners; a path with fewer than two corners has
 * length 0.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

float NavMeshPath::length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

} // namespace engine
