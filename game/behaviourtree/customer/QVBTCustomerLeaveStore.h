#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Tells the spawner that the customer has left the store.
class QVBTCustomerLeaveStore final : public engine::bt::Action {
public:
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    QVPfNPCCustomer* _customer = nullptr;
};

} // namespace game
