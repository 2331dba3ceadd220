#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <memory>

namespace game {

// Lines up copies of a road piece along z under a root.
class QVPfRoadMap : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfRoadMap>& fields) {
        using T = QVPfRoadMap;
        fields.field("_prefabRoad", &T::_prefabRoad)
            .field("_rootRoad", &T::_rootRoad)
            .field("_roadPieceCount", &T::_roadPieceCount)
            .field("_roadPieceLength", &T::_roadPieceLength);
    }

    int RoadPieceCount() const { return _roadPieceCount; }
    float RoadPieceLength() const { return _roadPieceLength; }

    // Replaces the pieces of an earlier build; true when every piece was made.
    bool BuildRoad();
    void _CleanupRoad();

private:
    std::shared_ptr<const engine::Template> _prefabRoad;
    engine::Ref<engine::Transform> _rootRoad;
    int _roadPieceCount = 1;
    float _roadPieceLength = 8.0f;
};

} // namespace game
