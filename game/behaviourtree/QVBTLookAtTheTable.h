#pragma once

#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace game {

// Turns the owner towards a dining table in the horizontal plane over 0.2 s; fails without a table.
class QVBTLookAtTheTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    static constexpr float _lookAtDuration = 0.2f;

    double _startTime = 0.0;
    glm::quat _rotateStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _rotateEnd{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace game
