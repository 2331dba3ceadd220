/*
 * Declares an action that keeps a customer reference from wake and reads its animation from a
 * shared variable on each tick, so the value may change between runs.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Plays an animation request on the customer.
class QVBTCustomerSetAnim final : public engine::bt::Action {
public:
    // Null until bound, in which case the tick fails.
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeToSet;

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<QVPfNPCCustomer> _customer;
};

} // namespace game
