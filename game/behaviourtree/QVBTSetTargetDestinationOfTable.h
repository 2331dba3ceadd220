/*
 * Declares an action that turns a table and a chair index into a destination for cleaning.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// A chair's cleaning point (the chair itself when unset).
class QVBTSetTargetDestinationOfTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    // Must be bound even for the first chair: a null index isn't read as 0 but fails the tick.
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
