/*
 * Settles where the customer goes next within a single tick, from the order type and the chairs
 * free at that moment, and fails only when there is no customer.
 */
#include "game/behaviourtree/customer/QVBTCustomerDoAfterGetMenu.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

TaskStatus QVBTCustomerDoAfterGetMenu::onTick() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    if (!customer) return TaskStatus::Failure;
    if (customer->GetCurrentOrderType() == DescriptorElement::QVCustomerOrderType::ForHere) {
        QVGameManagerStock* stock = customertask::Stock();
        if (stock && stock->HasEmptyTableChairForCustomer(false)) {
            customer->SetCurrentStatus(QVCustomerStatus::EatInTable);
            return TaskStatus::Success;
        }
        // Also reached when there is no stock manager to ask for a chair. The order changes first,
        // then the code falls through to the shared exit below.
        customer->ChangeOrderTypeToGo();
        customer->InvokeAnim(QVNPCAnimType::Customer_Upper_None);
    }
    customer->SetCurrentStatus(QVCustomerStatus::GoExit);
    return TaskStatus::Success;
}

} // namespace game
