/*
 * Asks the store for its next entrance point and writes it as the destination, within a single
 * tick.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfStoreEntrance.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfStoreEntrance::declareParameters(engine::bt::Parameters& params) {
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfStoreEntrance::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // No store, no point from it, or an unbound storeResult each give Failure, and nothing is
    // written.
    return store ? btsupport::Write(storeResult, store->NextEntrancePoint()) : TaskStatus::Failure;
}

} // namespace game
