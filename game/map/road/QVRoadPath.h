#pragma once

#include "engine/path/BezierPath.h"
#include "engine/path/BezierPathComponent.h"

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// Joins several road paths into one sampled path.
class QVRoadPath {
public:
    static constexpr float AngleTolerance = 0.3f;

    // False for an empty list. Each later path's first point is dropped: it repeats the point before it.
    bool BuildPath(const std::vector<const engine::BezierPathComponent*>& paths,
                   const engine::Transform* transformOfPath);
    void Clear() {
        _path.reset();
        _points.clear();
    }

    bool HasPath() const { return _path.has_value(); }
    const engine::BezierPath* Path() const { return _path ? &*_path : nullptr; }
    // The sampled points, relative to the transform given to BuildPath (in world space).
    const std::vector<glm::vec3>& Points() const { return _points; }

    static void _AddPathPoint(std::vector<glm::vec3>& pointList, const engine::BezierPath& path,
                              bool addFirst, bool addLast);

private:
    std::optional<engine::BezierPath> _path;
    std::vector<glm::vec3> _points;
};

} // namespace game
