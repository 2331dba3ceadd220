#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// A waiting spot dealt by the pick-up table of a serve-table type. Like the trees expect, it asks that
// its destination variable has held a transform already.
class QVBTSetTargetDestinationOfMenuServeTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedInteractableType> TargetMenuServeTable;
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
