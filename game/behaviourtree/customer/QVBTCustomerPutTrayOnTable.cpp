/*
 * Moves a tray from the customer to a chair's place at the table. Customer, table and a chair
 * index of 0 or more are checked before the tray is popped, so a failed tick leaves the customer's
 * tray untouched.
 */
#include "game/behaviourtree/customer/QVBTCustomerPutTrayOnTable.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerPutTrayOnTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
}

TaskStatus QVBTCustomerPutTrayOnTable::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    IQVPfTableForCustomer* table = customertask::TableForCustomer(btsupport::HeldObject(CurrentTable));
    // An unset index becomes -1, which the check below rejects.
    const int chair = btsupport::Holds(CurrentChairIndex) ? CurrentChairIndex->value() : -1;
    if (!customer || !table || chair < 0) return TaskStatus::Failure;
    // Having no tray to pop still counts as success.
    if (QVPfMenuServeTableTray* tray = customer->PopupCustomerTray(ownerTransform())) {
        tray->PrepareForCustomerToEatOnTable();
        table->PushTrayOn(tray, chair);
    }
    return TaskStatus::Success;
}

} // namespace game
