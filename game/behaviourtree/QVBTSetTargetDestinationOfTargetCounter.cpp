/*
 * Finds a destination at the customer's target counter, either in its line or at one of its go-out
 * points. onStart looks up the customer and each tick asks it for the counter again, so a changed
 * target is picked up.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfTargetCounter.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfTargetCounter::declareParameters(engine::bt::Parameters& params) {
    params.add("_setDestinationWithCustomerOutPoint", _setDestinationWithCustomerOutPoint);
    params.add("_customerGoOutPointIndex", _customerGoOutPointIndex);
    params.add("storeResult", storeResult);
}

void QVBTSetTargetDestinationOfTargetCounter::onStart() {
    _customer = btsupport::OwnerCustomer(*this);
}

TaskStatus QVBTSetTargetDestinationOfTargetCounter::onTick() {
    QVPfInteractableObjectBase* counter = btsupport::TargetCounterOf(_customer);
    QVCustomerWaitLine* line = btsupport::LineOf(counter);
    // Required in both modes: a counter without a wait line fails even when a go-out point is
    // wanted.
    if (!line) return TaskStatus::Failure;
    if (!_setDestinationWithCustomerOutPoint) return btsupport::Write(storeResult, line->PeekPoint());
    const auto* goOut = dynamic_cast<const IQVCounterGoOutPoints*>(counter);
    // A counter without the go-out interface passes null, which Write reports as Failure.
    return btsupport::Write(storeResult,
                            goOut ? goOut->GetCustomerGoOutPoint(_customerGoOutPointIndex) : nullptr);
}

} // namespace game
