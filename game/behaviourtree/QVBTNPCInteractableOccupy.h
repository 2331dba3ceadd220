#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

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

} // namespace game
