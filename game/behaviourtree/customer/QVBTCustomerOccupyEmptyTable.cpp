/*
 * Claims a chair through the stock manager, then publishes the result in shared variables for
 * other tasks to read. The claim comes first, so when it fails nothing shared is written and
 * earlier values stay as they were. Once a chair is claimed the task succeeds, whichever of the
 * output variables are bound.
 */
#include "game/behaviourtree/customer/QVBTCustomerOccupyEmptyTable.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerOccupyEmptyTable::declareParameters(engine::bt::Parameters& params) {
    params.add("OccupyingTable", OccupyingTable);
    params.add("OccupyingTableChairIndex", OccupyingTableChairIndex);
    params.add("SetDestinationOnSuccess", SetDestinationOnSuccess);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTCustomerOccupyEmptyTable::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    QVGameManagerStock* stock = customertask::Stock();
    if (!customer || !stock) return TaskStatus::Failure;
    IQVPfTableBase* table = nullptr;
    int chairIndex = -1;
    // On success this supplies the table and the chair index that all the writes below depend on.
    if (!stock->TryOccupyTableByCustomer(customer, table, chairIndex)) return TaskStatus::Failure;
    auto* object = dynamic_cast<QVPfInteractableObjectBase*>(table);
    if (OccupyingTable) OccupyingTable->setValue(engine::Ref<QVPfInteractableObjectBase>(object));
    if (OccupyingTableChairIndex) OccupyingTableChairIndex->setValue(chairIndex);
    if (customertask::IsOn(SetDestinationOnSuccess) && TargetDestination) {
        IQVPfTableForCustomer* seats = customertask::TableForCustomer(object);
        // The chair's own entry point is preferred. Without one the destination falls back to the
        // table's transform, or to null when the table is not an interactable object.
        engine::Transform* point = seats ? seats->GetCustomerEnteringTablePoint(chairIndex) : nullptr;
        btsupport::SetTransform(*TargetDestination,
                                point ? point : (object ? &object->transform() : nullptr));
    }
    return TaskStatus::Success;
}

} // namespace game
