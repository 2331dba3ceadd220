#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Ends the visit: the customer goes back to the pool. The tree does nothing after it.
class QVBTCustomerReturnToPool final : public engine::bt::Action {
public:
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
