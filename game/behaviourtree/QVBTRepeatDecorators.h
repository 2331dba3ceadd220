#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// The repeat-until decorators of the customer and staff trees. Each runs its child again while its goal
// is not reached, counting the runs and keeping the child's last result, both cleared when it ends. What
// it answers once its goal is reached is the runtime's rule: Success when the child never ran, else the
// child's last result.
class QVBTRepeatDecoratorBase : public engine::bt::Decorator {
public:
    void onWake() override { executionCount = 0; }
    void onChildFinished(engine::bt::TaskStatus childResult) override {
        ++executionCount;
        executionStatus = childResult;
    }
    void onEnd() override {
        executionCount = 0;
        executionStatus = engine::bt::TaskStatus::Inactive;
    }

    int executionCount = 0;
    engine::bt::TaskStatus executionStatus = engine::bt::TaskStatus::Inactive;
};

// Until the owner holds the head of its wait line.
class QVBTRepeatUntilFirstWaitLine final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

// Until every front recipe is done and the child's last run succeeded.
class QVBTCustomerRepeatUntilCashierOrderComplete final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedMenuTypeList> PurchaseFrontRecipe;
    std::shared_ptr<engine::bt::SharedInt> CurrentFrontRecipe = engine::bt::SharedInt::from(0);

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

// Until every recipe of the list is done.
class QVBTRepeatUntilPurchase final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedMenuTypeList> PurchaseRecipes;
    std::shared_ptr<engine::bt::SharedInt> CurrentRecipe = engine::bt::SharedInt::from(0);

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

// While the held box still has stock that some machine takes.
class QVBTRepeatUntilPlacingAllStocks final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedContainerBox> HoldingContainerBox;

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

} // namespace game
