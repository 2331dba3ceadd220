/*
 * Both getters top up the round before they read it; dealing takes from the front, while reading
 * by index removes nothing.
 */
#include "game/map/npc/QVRandomPoints.h"

#include "engine/core/Transform.h"
#include "game/framework/util/UtilShuffler.h"

namespace game {

void QVRandomPoints::RefillWhenEmpty() const {
    if (!_points.empty()) return;
    for (const auto& point : _randomPoints)
        if (point) _points.push_back(point);
    UtilShuffler::ShuffleList(_points, 5);
}

engine::Transform* QVRandomPoints::GetNextRandomPoint() {
    RefillWhenEmpty();
    // Still empty after a refill when no configured point is set, so callers must expect null.
    if (_points.empty()) return nullptr;
    engine::Transform* point = _points.front().get();
    _points.erase(_points.begin());
    return point;
}

engine::Transform* QVRandomPoints::GetPointAt(int index) const {
    RefillWhenEmpty();
    if (index < 0 || index >= static_cast<int>(_points.size())) return nullptr;
    return _points[static_cast<std::size_t>(index)].get();
}

} // namespace game
