#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// A chair's sitting point, or its table-entering point (the chair itself when unset).
class QVBTSetTargetDestinationOfTableChair final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;
    bool IsSittingPoint = true;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
