#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

// Turns its object toward a target over frames.
class UtilTransformSourceCode : public engine::Component {
public:
    // Each frame turns the forward direction toward the target by at most 2 radians per second of game
    // time (height included) until they are within 1 degree.
    void TurnToLookAtTarget(engine::Transform* target);

private:
    engine::Routine _TurnToLookAtTarget(engine::Ref<engine::GameObject> target);
};

} // namespace game
