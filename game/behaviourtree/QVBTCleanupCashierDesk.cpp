/*
 * Looks up the counter registered for a desk type and tells it to clean up, all within one tick.
 */
#include "game/behaviourtree/QVBTCleanupCashierDesk.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

using engine::bt::SharedInt;
using engine::bt::TaskStatus;

void QVBTCleanupCashierDesk::declareParameters(engine::bt::Parameters& params) {
    params.add("CashierDeskType", CashierDeskType);
}

TaskStatus QVBTCleanupCashierDesk::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    if (!store || !btsupport::Holds(CashierDeskType)) return TaskStatus::Failure;
    QVPfInteractableObjectBase* counter = store->GetCounter(CashierDeskType->value());
    // No counter may be registered for the type, so the lookup result is checked before Cleanup;
    // Success means that Cleanup was called.
    if (!counter) return TaskStatus::Failure;
    counter->Cleanup();
    return TaskStatus::Success;
}

} // namespace game
