/*
 * Runs short checks and actions that finish within a single tick, reading their inputs from shared
 * variables bound through declareParameters. Store-dependent tasks first fetch the store queries
 * and fail without them; the recipe, box and integer tasks work on their variables alone. Results
 * leave either as the returned status or through an output variable.
 */
#include "game/behaviourtree/QVBTCheckTasks.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

using engine::bt::SharedInt;
using engine::bt::TaskStatus;

void QVBTStaffFindNearestTrashCan::declareParameters(engine::bt::Parameters& params) {
    params.add("IncludeOutdoorTrashCan", IncludeOutdoorTrashCan);
    params.add("IncludeIndoorTrashCan", IncludeIndoorTrashCan);
    params.add("StoreTrashCan", StoreTrashCan);
}

TaskStatus QVBTStaffFindNearestTrashCan::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    if (!store || !ownerTransform()) return TaskStatus::Failure;
    // An unbound flag counts as false, although the fields start as true. Clearing the binding
    // therefore excludes that group of cans instead of restoring the default.
    const bool outdoor = IncludeOutdoorTrashCan && IncludeOutdoorTrashCan->value();
    const bool indoor = IncludeIndoorTrashCan && IncludeIndoorTrashCan->value();
    QVPfInteractableObjectBase* can =
        store->FindNearestTrashCan(ownerTransform()->position(), outdoor, indoor);
    // The output is checked only after the search, so StoreTrashCan keeps its earlier value on
    // either failure.
    if (!can || !StoreTrashCan) return TaskStatus::Failure;
    StoreTrashCan->setValue(engine::Ref<QVPfInteractableObjectBase>(can));
    return TaskStatus::Success;
}

void QVBTCleanupCashierDesk::declareParameters(engine::bt::Parameters& params) {
    params.add("CashierDeskType", CashierDeskType);
}

TaskStatus QVBTCleanupCashierDesk::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    if (!store || !btsupport::Holds(CashierDeskType)) return TaskStatus::Failure;
    QVPfInteractableObjectBase* counter = store->GetCounter(CashierDeskType->value());
    if (!counter) return TaskStatus::Failure;
    counter->Cleanup();
    return TaskStatus::Success;
}

void QVBTHasPurchaseRecipe::declareParameters(engine::bt::Parameters& params) {
    params.add("PurchaseRecipes", PurchaseRecipes);
}

TaskStatus QVBTHasPurchaseRecipe::onTick() {
    if (!btsupport::Holds(PurchaseRecipes)) return TaskStatus::Failure;
    return PurchaseRecipes->value()->empty() ? TaskStatus::Failure : TaskStatus::Success;
}

void QVBTIsContainerBoxEmpty::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentHoldingContainerBox", CurrentHoldingContainerBox);
}

TaskStatus QVBTIsContainerBoxEmpty::onTick() {
    // Holding no box counts as empty, so a tree can go on without a separate check for empty
    // hands.
    if (!btsupport::Holds(CurrentHoldingContainerBox)) return TaskStatus::Success;
    const auto* contents =
        dynamic_cast<const IQVContainerBoxContents*>(CurrentHoldingContainerBox->value().get());
    // An object that does not expose box contents also counts as empty. Failure thus means one
    // thing: a box whose item space still has something in it.
    return !contents || contents->IsItemSpaceEmpty() ? TaskStatus::Success : TaskStatus::Failure;
}

void QVBTSetIntAdd::declareParameters(engine::bt::Parameters& params) {
    params.add("addingValue", addingValue);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetIntAdd::onTick() {
    if (!addingValue || !storeResult) return TaskStatus::Failure;
    // Each tick adds again: with 5 stored and 3 to add, the first tick leaves 8 and the second 11.
    storeResult->setValue(storeResult->value() + addingValue->value());
    return TaskStatus::Success;
}

void QVBTSetIntAdd::onReset() {
    // Reset replaces both bindings with fresh zero variables, so a later tick computes 0 + 0 and
    // leaves the previously bound variables alone.
    addingValue = SharedInt::from(0);
    storeResult = SharedInt::from(0);
}

} // namespace game
