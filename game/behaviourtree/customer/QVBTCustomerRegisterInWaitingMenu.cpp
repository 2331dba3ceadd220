/*
 * One task serves both directions: `IsRegister` selects whether the tick adds the customer to the
 * menu waiting list or takes it off. The customer is looked up at start and the visits service on
 * each tick.
 */
#include "game/behaviourtree/customer/QVBTCustomerRegisterInWaitingMenu.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerRegisterInWaitingMenu::declareParameters(engine::bt::Parameters& params) {
    params.add("IsRegister", IsRegister);
}

void QVBTCustomerRegisterInWaitingMenu::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerRegisterInWaitingMenu::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    IQVGameManagerCustomerVisits* visits = CustomerVisits();
    // Either one missing fails the task before the flag is read, so a removal can fail too.
    if (!customer || !visits) return TaskStatus::Failure;
    if (IsRegister)
        visits->RegisterCustomerWaitingForMenu(customer);
    else
        visits->UnregisterCustomerFromWaitingFormenu(customer);
    return TaskStatus::Success;
}

} // namespace game
