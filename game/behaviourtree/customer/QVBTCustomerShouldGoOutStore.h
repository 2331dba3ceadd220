#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Succeeds when the store may no longer be visited and the customer has not asked to pay;
// also without the customer or the game manager, which sends the customer out.
class QVBTCustomerShouldGoOutStore final : public engine::bt::Condition {
public:
    void onWake() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<QVPfNPCCustomer> _customer;
};

} // namespace game
