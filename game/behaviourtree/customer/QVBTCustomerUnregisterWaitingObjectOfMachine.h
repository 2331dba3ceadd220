#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Stops counting the customer as waiting at the machine's wait line.
class QVBTCustomerUnregisterWaitingObjectOfMachine final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedMachine> OccupyingMachine;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
