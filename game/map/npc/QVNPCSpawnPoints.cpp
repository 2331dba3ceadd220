/*
 * Collects the complete spawn and exit pairs on waking and serves them by index or at random, so
 * indices refer to the filtered cache, not to the authored list.
 */
#include "game/map/npc/QVNPCSpawnPoints.h"

#include "engine/core/Transform.h"
#include "game/framework/random/RandomGenerator.h"

namespace game {

void QVNPCSpawnPoints::awake() {
    // Cleared first so that a repeated wake-up does not add the pairs twice.
    _spawnPointsCache.clear();
    for (const QVNPCSpawnPointInfo& info : _spawnPoints)
        if (info.SpawnPoint && info.ExitPoint) _spawnPointsCache.push_back(info);
}

std::pair<engine::Transform*, engine::Transform*> QVNPCSpawnPoints::GetSpawnPointAt(int index) const {
    if (index < 0 || index >= GetSpawnCount()) return {nullptr, nullptr};
    const QVNPCSpawnPointInfo& info = _spawnPointsCache[static_cast<std::size_t>(index)];
    return {info.SpawnPoint.get(), info.ExitPoint.get()};
}

std::pair<engine::Transform*, engine::Transform*> QVNPCSpawnPoints::GetRandomSpawnPoint() {
    // Returns before a number is drawn from an empty range.
    if (_spawnPointsCache.empty()) return {nullptr, nullptr};
    return GetSpawnPointAt(RandomGenerator::Instance().GetRange(0, GetSpawnCount()));
}

} // namespace game
