/*
 * Draws one order from the order source and hands it to the owner customer, finishing within a
 * single tick.
 */
#include "game/behaviourtree/customer/QVBTCustomerBuildOrder.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerBuildOrder::onStart() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerBuildOrder::onTick() {
    QVPfNPCCustomer* customer = _customer.get();
    // Tested before the draw, so no order is taken from the source for a customer that is gone or
    // has no target counter.
    if (!customer || !customertask::GameManager() || !customer->TargetCounterBase())
        return TaskStatus::Failure;
    IQVCustomerOrderSource* source = customertask::OrderSource();
    if (!source) return TaskStatus::Failure;
    std::optional<std::vector<QVInteractableType::QVMenuType>> order = source->GetNextCustomerMenuToOrder();
    // No order and an empty one both fail here, before the customer's current order is replaced.
    if (!order || order->empty()) return TaskStatus::Failure;
    customer->SetMenuToOrder(*order);
    return TaskStatus::Success;
}

} // namespace game
