#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// After the pick-up: a for-here customer who finds a free chair eats in (EatInTable); every other
// customer leaves (GoExit), a for-here one with its order turned into a take-out bag.
class QVBTCustomerDoAfterGetMenu final : public engine::bt::Action {
public:
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
