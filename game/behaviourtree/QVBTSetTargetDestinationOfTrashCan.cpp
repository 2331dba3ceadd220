/*
 * Writes the place where staff stand to use the held trash can, falling back to the can itself.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfTrashCan.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfTrashCan::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTrashCan", CurrentTrashCan);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfTrashCan::onTick() {
    QVPfInteractableObjectBase* can =
        btsupport::HasGameManager() ? btsupport::HeldObject(CurrentTrashCan) : nullptr;
    if (!can) return TaskStatus::Failure;
    auto* working = dynamic_cast<IQVTrashCanWorkingPoint*>(can);
    engine::Transform* point = working ? working->GetStaffWorkingPoint() : nullptr;
    // The fallback covers both a can without the working-point interface and one whose point is
    // null, so from here only an unbound storeResult fails.
    return btsupport::Write(storeResult, point ? point : &can->transform());
}

} // namespace game
