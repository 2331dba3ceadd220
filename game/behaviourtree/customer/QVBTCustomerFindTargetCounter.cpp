/*
 * Picks a counter and stores it on the customer, provided the orders waiting at the front table
 * are below two separate limits. SetTargetCounter comes last, after every check, so a failed tick
 * leaves the customer's earlier target in place.
 */
#include "game/behaviourtree/customer/QVBTCustomerFindTargetCounter.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

void QVBTCustomerFindTargetCounter::onWake() {
    _customer = customertask::Customer(*this);
}

TaskStatus QVBTCustomerFindTargetCounter::onTick() {
    // Looked up once on waking, so the Ref is tested again on each tick.
    QVPfNPCCustomer* customer = _customer.get();
    QVGameManager* manager = customertask::GameManager();
    ArchiveCityDataWrapper* city = customertask::CityData();
    if (!customer || !manager || !Managers::HasInstance() || !city) return TaskStatus::Failure;
    const int waiting = city->CustomerWaitingMenu().GetCountForCustomerWaitingMenu(
        QVInteractableType::QVType::MenuServeTable_Front);
    // The lower limit decides: with limits of 8 and 6, five waiting orders pass and six fail.
    if (waiting >= city->GlobalData().GetMaximumCustomerCountToWaitMenu()) return TaskStatus::Failure;
    if (waiting >= manager->City_GetStoreMenuWaitPointMaxCount()) return TaskStatus::Failure;
    QVGameManagerStock* stock = manager->Stock();
    auto* counter =
        stock ? dynamic_cast<QVPfCounterBase*>(stock->Counter_GetCounterForCustomerToVisit()) : nullptr;
    if (!counter) return TaskStatus::Failure;
    customer->SetTargetCounter(counter);
    return TaskStatus::Success;
}

} // namespace game
