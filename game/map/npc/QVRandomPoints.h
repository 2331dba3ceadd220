#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/map/npc/NPCServices.h"

#include <glm/vec4.hpp>
#include <vector>

namespace game {

// A set of points dealt like a deck of cards: each point once per round, the round lightly shuffled,
// refilled when it runs out.
class QVRandomPoints : public engine::Component, public IQVRandomPoints {
public:
    static void describe(engine::FieldList<QVRandomPoints>& fields) {
        fields.field("_randomPoints", &QVRandomPoints::_randomPoints)
            .field("_debugShowPoints", &QVRandomPoints::_debugShowPoints)
            .field("_debugPointRadius", &QVRandomPoints::_debugPointRadius);
    }

    engine::Transform* GetNextRandomPoint() override;
    // Counts in the current round (refilled first when empty), not in the configured array.
    engine::Transform* GetPointAt(int index) const override;

    std::vector<engine::Ref<engine::Transform>> _randomPoints;
    bool _debugShowPoints = false;
    float _debugPointRadius = 0.1f;
    glm::vec4 _debugPointColor{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

private:
    void RefillWhenEmpty() const;

    // The round still to deal; refilled lazily, also from the reading GetPointAt.
    mutable std::vector<engine::Ref<engine::Transform>> _points;
};

} // namespace game
