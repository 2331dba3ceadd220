/*
 * Decides for four repeat decorators whether the child runs again. Each canRun reads the shared
 * variables and the objects they hold afresh, so progress shows up there rather than in a run
 * count. Only the cashier order loop also looks at the child result kept by the base class.
 */
#include "game/behaviourtree/QVBTRepeatDecorators.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

namespace {

// Whether the recipe counter has reached the end of the list; an unbound, missing or empty list is done.
bool AllRecipesDone(const std::shared_ptr<QVSharedMenuTypeList>& list,
                    const std::shared_ptr<engine::bt::SharedInt>& current) {
    if (!btsupport::Holds(list) || list->value()->empty()) return true;
    // An unbound counter reads as 0, so a non-empty list is then not done. With three recipes, a
    // counter of 2 keeps going and 3 ends it.
    const int done = current ? current->value() : 0;
    return done >= static_cast<int>(list->value()->size());
}

} // namespace

void QVBTRepeatUntilFirstWaitLine::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
}

bool QVBTRepeatUntilFirstWaitLine::canRun() {
    // Without a line the owner can't be at its head yet, so the child keeps running.
    if (!btsupport::Holds(CurrentWaitLine)) return true;
    return CurrentWaitLine->value()->GetOccupyedPointIndex(owner()) != 0;
}

void QVBTCustomerRepeatUntilCashierOrderComplete::declareParameters(engine::bt::Parameters& params) {
    params.add("PurchaseFrontRecipe", PurchaseFrontRecipe);
    params.add("CurrentFrontRecipe", CurrentFrontRecipe);
}

bool QVBTCustomerRepeatUntilCashierOrderComplete::canRun() {
    // Both halves are needed: with two recipes and the counter at 2, a child that failed last is
    // run again. Even an empty list needs one successful run, because executionStatus starts as
    // Inactive.
    return !(AllRecipesDone(PurchaseFrontRecipe, CurrentFrontRecipe) &&
             executionStatus == TaskStatus::Success);
}

void QVBTRepeatUntilPurchase::declareParameters(engine::bt::Parameters& params) {
    params.add("PurchaseRecipes", PurchaseRecipes);
    params.add("CurrentRecipe", CurrentRecipe);
}

bool QVBTRepeatUntilPurchase::canRun() {
    return !AllRecipesDone(PurchaseRecipes, CurrentRecipe);
}

void QVBTRepeatUntilPlacingAllStocks::declareParameters(engine::bt::Parameters& params) {
    params.add("HoldingContainerBox", HoldingContainerBox);
}

bool QVBTRepeatUntilPlacingAllStocks::canRun() {
    if (!btsupport::Holds(HoldingContainerBox)) return false;
    const auto* contents = dynamic_cast<const IQVContainerBoxContents*>(HoldingContainerBox->value().get());
    // An object without the contents interface ends the loop just as an empty box does.
    if (!contents || contents->IsItemSpaceEmpty()) return false;
    const QVInteractableType::QVType item = contents->ItemSpaceItemType();
    if (item == QVInteractableType::QVType::None) return false;
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // Stock that no machine takes ends the loop with items still in the box, which would otherwise
    // repeat with nothing to fill.
    return store && store->HasMachineToFill(item);
}

} // namespace game
