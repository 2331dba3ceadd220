#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

namespace game {

// Editor aid on the player template: the body box the scene view draws in green. No behaviour in play.
class QVMyCharacter : public engine::Component {
public:
    static void describe(engine::FieldList<QVMyCharacter>&) {}

    static constexpr glm::vec3 kGizmoCentre{0.0f, 1.0f, 0.2f};
    static constexpr glm::vec3 kGizmoExtents{0.25f, 0.25f, 0.25f};
};

} // namespace game
