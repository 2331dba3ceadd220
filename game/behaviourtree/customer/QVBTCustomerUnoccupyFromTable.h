#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Frees the customer's chair, leaving its tray as trash with the table tip.
class QVBTCustomerUnoccupyFromTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> OccupyingTable;
    std::shared_ptr<engine::bt::SharedInt> OccupyingTableChairIndex;
    std::shared_ptr<engine::bt::SharedFloat> TipOnTable;
    std::shared_ptr<engine::bt::SharedBool> LeaveTrash = engine::bt::SharedBool::from(true);

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

} // namespace game
