/*
 * Looks up the cleaning point of one chair at the bound table and writes it as the destination.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfTable.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfTable::onTick() {
    // ChairPointOf gives null for a missing table, index or chair, and Write turns that into
    // Failure, so no separate checks are needed here.
    return btsupport::Write(storeResult, btsupport::ChairPointOf(CurrentTable, CurrentChairIndex,
                                                                 btsupport::ChairPoint::Cleaning));
}

} // namespace game
