#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// Releases the owner's point on the line it holds; always succeeds.
class QVBTNPCWaitLineUnoccupy final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
