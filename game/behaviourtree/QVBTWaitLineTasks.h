#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// The queue tasks: taking a point of a wait line, leaving it and moving up. The wait lines record the
// owner's scene object as the occupant.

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

// Takes a point of any facility's wait line, by the line's own rule; no earlier line is released.
class QVBTNPCInteractableOccupy final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedInteractableObject> SourceInteractable;
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;
    std::shared_ptr<engine::bt::SharedInt> CurrentWaitLineIndex;
    std::shared_ptr<engine::bt::SharedBool> SetMoveDestinationAfterOccupy;
    std::shared_ptr<engine::bt::SharedTransform> MoveDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

// Releases the owner's point on the line it holds; always succeeds.
class QVBTNPCWaitLineUnoccupy final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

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
