#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Success while the list holds at least one recipe.
class QVBTHasPurchaseRecipe final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedMenuTypeList> PurchaseRecipes;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
