/*
 * Decides whether the repeated child runs again while a customer's front order is open.
 */
#include "game/behaviourtree/QVBTCustomerRepeatUntilCashierOrderComplete.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerRepeatUntilCashierOrderComplete::declareParameters(engine::bt::Parameters& params) {
    params.add("PurchaseFrontRecipe", PurchaseFrontRecipe);
    params.add("CurrentFrontRecipe", CurrentFrontRecipe);
}

bool QVBTCustomerRepeatUntilCashierOrderComplete::canRun() {
    // Both conditions must hold to stop. If all recipes are done but the child last returned
    // Failure, the result is true and it runs again.
    return !(btsupport::AllRecipesDone(PurchaseFrontRecipe, CurrentFrontRecipe) &&
             executionStatus == TaskStatus::Success);
}

} // namespace game
