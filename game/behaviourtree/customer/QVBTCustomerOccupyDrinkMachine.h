#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Takes the drink machine when no other customer uses it; a seeded destination becomes its visiting point.
class QVBTCustomerOccupyDrinkMachine final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedMachine> OccupyingDrinkMachine;
    bool SetTargetDesinationForCustomer = true;
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
