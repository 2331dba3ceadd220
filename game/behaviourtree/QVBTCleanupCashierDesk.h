#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Clears the counter registered under a desk type: pending customer, payment, tray, device.
class QVBTCleanupCashierDesk final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedInteractableType> CashierDeskType;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
