#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

class QVPfPizzaCooked;

// One piece of a cooked pizza, numbered by the pizza it belongs to.
class QVPfPizzaCookedPiece : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfPizzaCookedPiece>&) {}

    void onDestroy() override { StopTweens(); }

    // Returns the time until the move ends: 0 when applied at once.
    float DO_LocalMove(bool move, const glm::vec3& localPosTo, bool rotate, const glm::quat& localRotateTo,
                       float delay, float duration);
    void StopTweens();
    void Cleanup() { StopTweens(); }

    engine::Ref<QVPfPizzaCooked> ParentPizzaCookedRef;
    int PieceIndex = -1;
};

} // namespace game
