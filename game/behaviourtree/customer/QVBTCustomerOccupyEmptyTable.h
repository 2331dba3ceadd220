#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Seats the customer at a table with a chair free of customers and trays.
class QVBTCustomerOccupyEmptyTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> OccupyingTable;
    std::shared_ptr<engine::bt::SharedInt> OccupyingTableChairIndex;
    std::shared_ptr<engine::bt::SharedBool> SetDestinationOnSuccess;
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
