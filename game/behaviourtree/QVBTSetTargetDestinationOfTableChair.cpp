/*
 * Picks one of two points of a chair, by a flag set on the task, and writes it as the destination.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfTableChair.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfTableChair::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
    // A plain bool rather than a shared variable, unlike the other three parameters.
    params.add("IsSittingPoint", IsSittingPoint);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfTableChair::onTick() {
    const btsupport::ChairPoint which =
        IsSittingPoint ? btsupport::ChairPoint::Sitting : btsupport::ChairPoint::Entering;
    // When the chosen point is unset the chair's own transform is written, so Failure means that
    // the table, index, chair, game manager or storeResult is missing.
    return btsupport::Write(storeResult, btsupport::ChairPointOf(CurrentTable, CurrentChairIndex, which));
}

} // namespace game
