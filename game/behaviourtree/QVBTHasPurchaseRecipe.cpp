/*
 * Answers in a single tick whether the shared recipe list has an entry, testing it afresh each
 * time and keeping no state.
 */
#include "game/behaviourtree/QVBTHasPurchaseRecipe.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

using engine::bt::SharedInt;
using engine::bt::TaskStatus;

void QVBTHasPurchaseRecipe::declareParameters(engine::bt::Parameters& params) {
    params.add("PurchaseRecipes", PurchaseRecipes);
}

TaskStatus QVBTHasPurchaseRecipe::onTick() {
    // Has to come first, because the next line dereferences the variable and its list.
    if (!btsupport::Holds(PurchaseRecipes)) return TaskStatus::Failure;
    return PurchaseRecipes->value()->empty() ? TaskStatus::Failure : TaskStatus::Success;
}

} // namespace game
