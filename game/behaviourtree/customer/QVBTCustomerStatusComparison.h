/*
 * Declares a condition over two shared statuses that needs no customer. Both sides have defaults,
 * so it can be evaluated before anything is bound.
 */
#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Succeeds when the two statuses are equal.
class QVBTCustomerStatusComparison final : public engine::bt::Condition {
public:
    // The two defaults are equal, so an unconfigured condition succeeds instead of failing.
    std::shared_ptr<QVSharedCustomerStatus> status1 = QVSharedCustomerStatus::from(QVCustomerStatus::Stroll);
    std::shared_ptr<QVSharedCustomerStatus> status2 = QVSharedCustomerStatus::from(QVCustomerStatus::Stroll);

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

} // namespace game
