/*
 * Declares an action that keeps only a customer reference between ticks. The table is stored as a
 * type value, so the actual object is resolved anew on each tick.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Frees the customer's waiting point at a pick-up table.
class QVBTCustomerUnoccupyMenuServeTable final : public engine::bt::Action {
public:
    // Must hold a value, or the tick fails.
    std::shared_ptr<QVSharedInteractableType> TargetMenuServeTable;

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    engine::bt::TaskStatus onTick() override;

private:
    engine::Ref<QVPfNPCCustomer> _customer;
};

} // namespace game
