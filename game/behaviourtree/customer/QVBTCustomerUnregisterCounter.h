#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Stops being the target counter's pending customer (only when it is that customer).
class QVBTCustomerUnregisterCounter final : public engine::bt::Action {
public:
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<QVPfNPCCustomer> _customer;
};

} // namespace game
