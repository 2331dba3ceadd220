#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Adds the customer to (or removes it from) the set of customers waiting for their menu.
class QVBTCustomerRegisterInWaitingMenu final : public engine::bt::Action {
public:
    bool IsRegister = true;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<QVPfNPCCustomer> _customer;
};

} // namespace game
