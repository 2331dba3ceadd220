#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Chooses the counter with the shortest queue, unless too many paid orders already wait at the front
// pick-up table or at the store's menu wait points.
class QVBTCustomerFindTargetCounter final : public engine::bt::Action {
public:
    void onWake() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<QVPfNPCCustomer> _customer;
};

} // namespace game
