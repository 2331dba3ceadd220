#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// Joins the queue of the owner customer's target counter (or kiosk) and lets go of the line it held
// before. Run again for the line it already holds, it releases the point it was just given: the trees run
// it once per queue and then move up with QVBTMoveToNextWaitLine.
class QVBTNPCCounterOccupy final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;
    std::shared_ptr<engine::bt::SharedInt> CurrentWaitLineIndex;
    std::shared_ptr<engine::bt::SharedBool> SetMoveDestinationAfterOccupy;
    std::shared_ptr<engine::bt::SharedTransform> MoveDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    double _startTime = 0.0;
    IQVPfNPCCustomer* _customer = nullptr;
};

} // namespace game
