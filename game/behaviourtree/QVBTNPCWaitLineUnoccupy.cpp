/*
 * Gives up the owner's point on the bound wait line within a single tick.
 */
#include "game/behaviourtree/QVBTNPCWaitLineUnoccupy.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTNPCWaitLineUnoccupy::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
}

TaskStatus QVBTNPCWaitLineUnoccupy::onTick() {
    // With no line held there is nothing to release, so a tree can run this without checking
    // first.
    if (btsupport::Holds(CurrentWaitLine)) CurrentWaitLine->value()->UnoccupyPoint(owner());
    return TaskStatus::Success;
}

} // namespace game
