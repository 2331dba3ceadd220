/*
 * Declares a repeat loop driven by a recipe list and a counter, both shared with the tree.
 */
#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVBTRepeatDecoratorBase.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Until every recipe of the list is done.
class QVBTRepeatUntilPurchase final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedMenuTypeList> PurchaseRecipes;
    // Starts at 0 as its own variable; this class only reads it, so something else must advance
    // it.
    std::shared_ptr<engine::bt::SharedInt> CurrentRecipe = engine::bt::SharedInt::from(0);

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

} // namespace game
