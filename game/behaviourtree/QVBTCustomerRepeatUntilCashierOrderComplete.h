#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVBTRepeatDecoratorBase.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Until every front recipe is done and the child's last run succeeded.
class QVBTCustomerRepeatUntilCashierOrderComplete final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedMenuTypeList> PurchaseFrontRecipe;
    std::shared_ptr<engine::bt::SharedInt> CurrentFrontRecipe = engine::bt::SharedInt::from(0);

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

} // namespace game
