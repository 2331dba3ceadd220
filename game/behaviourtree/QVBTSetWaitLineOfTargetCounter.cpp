/*
 * Stores the wait line of the customer's target counter in a shared variable, where other tasks
 * can pick it up.
 */
#include "game/behaviourtree/QVBTSetWaitLineOfTargetCounter.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetWaitLineOfTargetCounter::declareParameters(engine::bt::Parameters& params) {
    params.add("storeResult", storeResult);
}

void QVBTSetWaitLineOfTargetCounter::onStart() {
    // Must run before onTick; while _customer is null the lookup finds no counter and the tick
    // fails.
    _customer = btsupport::OwnerCustomer(*this);
}

TaskStatus QVBTSetWaitLineOfTargetCounter::onTick() {
    QVCustomerWaitLine* line = btsupport::LineOf(btsupport::TargetCounterOf(_customer));
    // On failure storeResult keeps whatever line it held before.
    if (!line || !storeResult) return TaskStatus::Failure;
    storeResult->setValue(engine::Ref<QVCustomerWaitLine>(line));
    return TaskStatus::Success;
}

} // namespace game
