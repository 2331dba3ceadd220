#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Succeeds when the customer's order holds a drink.
class QVBTCustomerHasDrinkMenu final : public engine::bt::Condition {
public:
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
