#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Lets go of the drink machine (only when this customer holds it).
class QVBTCustomerUnoccupyDrinkMachine final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedMachine> OccupyingDrinkMachine;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
