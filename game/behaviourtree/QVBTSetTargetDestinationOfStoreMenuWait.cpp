/*
 * Asks the store for its next menu waiting point and writes it as the destination, within a single
 * tick.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfStoreMenuWait.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfStoreMenuWait::declareParameters(engine::bt::Parameters& params) {
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfStoreMenuWait::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // The point is requested before Write checks storeResult, so an unbound variable fails only
    // after the store was asked.
    return store ? btsupport::Write(storeResult, store->NextMenuWaitPoint()) : TaskStatus::Failure;
}

} // namespace game
