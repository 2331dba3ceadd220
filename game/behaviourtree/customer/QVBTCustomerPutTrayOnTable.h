#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Lays the carried tray out at the customer's place at the table.
class QVBTCustomerPutTrayOnTable final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
