#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// Moves the owner up by one place when the point in front is free; at the head it succeeds unchanged.
class QVBTMoveToNextWaitLine final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;
    std::shared_ptr<engine::bt::SharedInt> CurrentWaitLineIndex;
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
