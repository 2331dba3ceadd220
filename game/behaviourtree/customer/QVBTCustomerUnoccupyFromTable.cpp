/*
 * Undoes a seating: the chair is released through the stock manager, the tray may become trash
 * carrying the tip, and the customer's body points are cleaned up. Only a missing customer is a
 * failure.
 */
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyFromTable.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerUnoccupyFromTable::declareParameters(engine::bt::Parameters& params) {
    params.add("OccupyingTable", OccupyingTable);
    params.add("OccupyingTableChairIndex", OccupyingTableChairIndex);
    params.add("TipOnTable", TipOnTable);
    params.add("LeaveTrash", LeaveTrash);
}

TaskStatus QVBTCustomerUnoccupyFromTable::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    if (!customer) return TaskStatus::Failure;
    QVPfInteractableObjectBase* object = btsupport::HeldObject(OccupyingTable);
    IQVPfTableBase* table = customertask::Table(object);
    const int chair = btsupport::Holds(OccupyingTableChairIndex) ? OccupyingTableChairIndex->value() : -1;
    // No table or no chair counts as already done. This returns before the body point cleanup as
    // well.
    if (!table || chair < 0) return TaskStatus::Success;
    // A missing stock manager skips just the release; the steps after it still run.
    if (QVGameManagerStock* stock = customertask::Stock())
        stock->UnoccupyCustomerFromTable(table, chair, customer);
    // An unset tip is passed as 0.0, so trash can be left without one.
    if (customertask::IsOn(LeaveTrash))
        if (IQVPfTableForCustomer* seats = customertask::TableForCustomer(object))
            seats->ChangeTrayToTrash(chair, btsupport::Holds(TipOnTable) ? TipOnTable->value() : 0.0f, true);
    if (QVPfNPCBodyPointManager* body = customer->BodyPointManager()) body->Cleanup();
    return TaskStatus::Success;
}

void QVBTCustomerUnoccupyFromTable::onReset() {
    LeaveTrash = engine::bt::SharedBool::from(true);
}

} // namespace game
