/*
 * Asks the store for the trash can nearest to the owner's position and shares the result, acting
 * as a condition that succeeds when one is found.
 */
#include "game/behaviourtree/QVBTStaffFindNearestTrashCan.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

using engine::bt::SharedInt;
using engine::bt::TaskStatus;

void QVBTStaffFindNearestTrashCan::declareParameters(engine::bt::Parameters& params) {
    params.add("IncludeOutdoorTrashCan", IncludeOutdoorTrashCan);
    params.add("IncludeIndoorTrashCan", IncludeIndoorTrashCan);
    params.add("StoreTrashCan", StoreTrashCan);
}

TaskStatus QVBTStaffFindNearestTrashCan::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    if (!store || !ownerTransform()) return TaskStatus::Failure;
    // An unbound flag counts as off, although the defaults are on, so clearing a binding excludes
    // that group of cans.
    const bool outdoor = IncludeOutdoorTrashCan && IncludeOutdoorTrashCan->value();
    const bool indoor = IncludeIndoorTrashCan && IncludeIndoorTrashCan->value();
    QVPfInteractableObjectBase* can =
        store->FindNearestTrashCan(ownerTransform()->position(), outdoor, indoor);
    // When no can is found, StoreTrashCan keeps its earlier value, so callers should go by the
    // returned status.
    if (!can || !StoreTrashCan) return TaskStatus::Failure;
    StoreTrashCan->setValue(engine::Ref<QVPfInteractableObjectBase>(can));
    return TaskStatus::Success;
}

} // namespace game
