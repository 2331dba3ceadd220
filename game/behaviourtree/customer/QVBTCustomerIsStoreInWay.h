#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Succeeds when the customer, the service holder and the game manager exist.
class QVBTCustomerIsStoreInWay final : public engine::bt::Condition {
public:
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    QVPfNPCCustomer* _customer = nullptr;
};

} // namespace game
