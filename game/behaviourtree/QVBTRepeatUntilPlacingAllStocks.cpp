/*
 * Repeats its child while the held box has stock and the store reports a machine for that item
 * type, asking both again on each check.
 */
#include "game/behaviourtree/QVBTRepeatUntilPlacingAllStocks.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTRepeatUntilPlacingAllStocks::declareParameters(engine::bt::Parameters& params) {
    params.add("HoldingContainerBox", HoldingContainerBox);
}

bool QVBTRepeatUntilPlacingAllStocks::canRun() {
    // Having no box ends the loop, unlike a failed child run, which this check doesn't look at.
    if (!btsupport::Holds(HoldingContainerBox)) return false;
    const auto* contents = dynamic_cast<const IQVContainerBoxContents*>(HoldingContainerBox->value().get());
    if (!contents || contents->IsItemSpaceEmpty()) return false;
    const QVInteractableType::QVType item = contents->ItemSpaceItemType();
    if (item == QVInteractableType::QVType::None) return false;
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // Without a game manager or a store this is false too, so the loop ends.
    return store && store->HasMachineToFill(item);
}

} // namespace game
