#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// The next spot where customers wait for their order.
class QVBTSetTargetDestinationOfStoreMenuWait final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
