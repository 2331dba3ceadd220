#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// A trash can's staff working point (the can itself when unset).
class QVBTSetTargetDestinationOfTrashCan final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTrashCanBase> CurrentTrashCan;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
