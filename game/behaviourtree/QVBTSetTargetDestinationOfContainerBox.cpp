/*
 * Writes the transform of the held container box to a shared variable, so that it can serve as a
 * destination.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfContainerBox.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfContainerBox::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetContainerBox", TargetContainerBox);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfContainerBox::onTick() {
    QVPfInteractableObjectBase* box =
        btsupport::HasGameManager() ? btsupport::HeldObject(TargetContainerBox) : nullptr;
    // Write fails as well when storeResult is unbound.
    return box ? btsupport::Write(storeResult, &box->transform()) : TaskStatus::Failure;
}

} // namespace game
