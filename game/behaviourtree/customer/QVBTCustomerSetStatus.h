/*
 * Declares an action that works purely on shared variables: no customer is stored, and the source
 * status has a default while the target has none.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Writes `statusValue` into `storeResult` (usually bound to the customer's status).
class QVBTCustomerSetStatus final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedCustomerStatus> statusValue =
        QVSharedCustomerStatus::from(QVCustomerStatus::Stroll);
    // Starts null. Until it is bound, a tick writes nothing and still succeeds.
    std::shared_ptr<QVSharedCustomerStatus> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

} // namespace game
