/*
 * Checks in one tick whether the box in the shared variable has run out of items, with no box at
 * all counting as empty.
 */
#include "game/behaviourtree/QVBTIsContainerBoxEmpty.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

using engine::bt::SharedInt;
using engine::bt::TaskStatus;

void QVBTIsContainerBoxEmpty::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentHoldingContainerBox", CurrentHoldingContainerBox);
}

TaskStatus QVBTIsContainerBoxEmpty::onTick() {
    if (!btsupport::Holds(CurrentHoldingContainerBox)) return TaskStatus::Success;
    const auto* contents =
        dynamic_cast<const IQVContainerBoxContents*>(CurrentHoldingContainerBox->value().get());
    // An object that does not implement IQVContainerBoxContents makes the cast null and also
    // counts as empty.
    return !contents || contents->IsItemSpaceEmpty() ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace game
