/*
 * Decides in one tick, without looking at the owner, whether a customer may head for the store.
 */
#include "game/behaviourtree/customer/QVBTCustomerCanVisitStore.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

TaskStatus QVBTCustomerCanVisitStore::onTick() {
    if (!customertask::CustomersMayVisitStore()) return TaskStatus::Failure;
    IQVGameManagerCustomerVisits* visits = CustomerVisits();
    // Missing visit services count like a full store, so the customer is kept out when fullness
    // cannot be checked.
    if (!visits || visits->IsStoreFull()) return TaskStatus::Failure;
    return TaskStatus::Success;
}

} // namespace game
