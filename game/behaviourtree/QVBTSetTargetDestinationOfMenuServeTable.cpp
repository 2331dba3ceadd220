/*
 * Turns a serve-table type into a destination by asking the store for the matching table, then
 * that table's wait line for a point.
 */
#include "game/behaviourtree/QVBTSetTargetDestinationOfMenuServeTable.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTSetTargetDestinationOfMenuServeTable::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetMenuServeTable", TargetMenuServeTable);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTSetTargetDestinationOfMenuServeTable::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // Holds on the destination demands a value, not just a binding, so this is stricter than the
    // check in Write.
    if (!store || !btsupport::Holds(TargetDestination) || !btsupport::Holds(TargetMenuServeTable))
        return TaskStatus::Failure;
    QVPfInteractableObjectBase* table = store->GetMenuServeTable(TargetMenuServeTable->value());
    if (!table) return TaskStatus::Failure;
    IQVCustomerWaitLine* line = table->WaitLine();
    // A table without a line gives its own transform. A line that returns no point makes Write
    // fail; the table isn't used instead.
    return btsupport::Write(TargetDestination, line ? line->PeekRandomPoint() : &table->transform());
}

} // namespace game
