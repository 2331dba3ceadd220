/*
 * Strings the vertices of several Bezier paths together, builds one new path through them and
 * stores its sampled points.
 */
#include "game/map/road/QVRoadPath.h"

#include "engine/core/Transform.h"

namespace game {

void QVRoadPath::_AddPathPoint(std::vector<glm::vec3>& pointList, const engine::BezierPath& path,
                               bool addFirst, bool addLast) {
    const std::vector<glm::vec3>& points = path.vertices();
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i == 0 && !addFirst) continue;
        // A path with a single point is both first and last, so either flag being false drops it.
        if (i + 1 == count && !addLast) continue;
        pointList.push_back(points[i]);
    }
}

bool QVRoadPath::BuildPath(const std::vector<const engine::BezierPathComponent*>& paths,
                           const engine::Transform* transformOfPath) {
    if (paths.empty()) return false;
    std::vector<glm::vec3> points;
    bool first = true;
    for (const engine::BezierPathComponent* component : paths) {
        if (!component) continue;
        _AddPathPoint(points, component->path(), first, true);
        // Cleared only after a path was really added, so a leading null entry does not cost the
        // next path its first point. Two paths of three points give 3 + 2 = 5.
        first = false;
    }
    _path = engine::BezierPath::throughPoints(points, false, AngleTolerance, 0.0f);
    _points = _path->vertices();
    // Only the sampled points are transformed; Path() stays in the coordinates of the input paths.
    if (transformOfPath)
        for (glm::vec3& point : _points)
            point = transformOfPath->transformPoint(point);
    return true;
}

} // namespace game
