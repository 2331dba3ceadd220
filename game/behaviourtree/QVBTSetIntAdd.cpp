/*
 * Adds one shared integer to another in place, in a single tick.
 */
#include "game/behaviourtree/QVBTSetIntAdd.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

using engine::bt::SharedInt;
using engine::bt::TaskStatus;

void QVBTSetIntAdd::declareParameters(engine::bt::Parameters& params) {
    params.add("addingValue", addingValue);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetIntAdd::onTick() {
    // Checked first because both values are read through these pointers.
    if (!addingValue || !storeResult) return TaskStatus::Failure;
    // The sum accumulates over ticks: from 5, adding 2 gives 7, then 9.
    storeResult->setValue(storeResult->value() + addingValue->value());
    return TaskStatus::Success;
}

void QVBTSetIntAdd::onReset() {
    // Swaps in new zero variables rather than zeroing the bound ones, which keep their values.
    addingValue = SharedInt::from(0);
    storeResult = SharedInt::from(0);
}

} // namespace game
