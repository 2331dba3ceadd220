/*
 * Repeats its child until the bound wait line reports index 0 for the owner.
 */
#include "game/behaviourtree/QVBTRepeatUntilFirstWaitLine.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTRepeatUntilFirstWaitLine::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentWaitLine", CurrentWaitLine);
}

bool QVBTRepeatUntilFirstWaitLine::canRun() {
    // A missing line means the goal isn't reached, so this repeats instead of ending.
    if (!btsupport::Holds(CurrentWaitLine)) return true;
    return CurrentWaitLine->value()->GetOccupyedPointIndex(owner()) != 0;
}

} // namespace game
