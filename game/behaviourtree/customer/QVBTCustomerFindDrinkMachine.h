#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Chooses the drink machine with the fewest customers waiting and a spot in its wait line.
class QVBTCustomerFindDrinkMachine final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedMachine> DrinkMachine;
    bool RegisterWaitingCount = true;
    std::shared_ptr<engine::bt::SharedBool> SetDestinationOnSuccess;
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
