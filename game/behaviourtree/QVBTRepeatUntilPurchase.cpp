/*
 * Repeats its child until the recipe counter reaches the length of the list.
 */
#include "game/behaviourtree/QVBTRepeatUntilPurchase.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTRepeatUntilPurchase::declareParameters(engine::bt::Parameters& params) {
    params.add("PurchaseRecipes", PurchaseRecipes);
    params.add("CurrentRecipe", CurrentRecipe);
}

bool QVBTRepeatUntilPurchase::canRun() {
    // The child's last result plays no part; an empty or unbound list ends the loop before the
    // first run.
    return !btsupport::AllRecipesDone(PurchaseRecipes, CurrentRecipe);
}

} // namespace game
