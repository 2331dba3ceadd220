#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Turns the order into a take-out one.
class QVBTCustomerForceChangeToGo final : public engine::bt::Action {
public:
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
