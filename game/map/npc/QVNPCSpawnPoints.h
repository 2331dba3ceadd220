#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/map/npc/NPCServices.h"

#include <utility>
#include <vector>

namespace game {

// Where a passer-by or customer is placed, and where it walks to leave.
struct QVNPCSpawnPointInfo {
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::Transform> ExitPoint;

    static void describe(engine::FieldList<QVNPCSpawnPointInfo>& fields) {
        fields.field("SpawnPoint", &QVNPCSpawnPointInfo::SpawnPoint)
            .field("ExitPoint", &QVNPCSpawnPointInfo::ExitPoint);
    }
};

// The city's spawn and exit pairs. Only complete pairs are used, collected once when it wakes.
class QVNPCSpawnPoints : public engine::Component, public IQVNPCSpawnPoints {
public:
    static void describe(engine::FieldList<QVNPCSpawnPoints>& fields) {
        fields.field("_spawnPoints", &QVNPCSpawnPoints::_spawnPoints);
    }

    void awake() override;

    std::pair<engine::Transform*, engine::Transform*> GetRandomSpawnPoint() override;
    int GetSpawnCount() const override { return static_cast<int>(_spawnPointsCache.size()); }
    std::pair<engine::Transform*, engine::Transform*> GetSpawnPointAt(int index) const override;

    std::vector<QVNPCSpawnPointInfo> _spawnPoints;

private:
    std::vector<QVNPCSpawnPointInfo> _spawnPointsCache;
};

} // namespace game
