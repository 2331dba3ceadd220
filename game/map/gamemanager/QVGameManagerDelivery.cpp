/*
 * Two separate timers run each frame once the game has started: one books automatic orders, the
 * other sends out delivery men. Booking goes from the initial delay into repeated attempts, and a
 * successful one pays the store, records a waiting order and then tells the listeners. Delivery
 * men depend on the orders listed as handled at the pick-up table, not on the booking itself. Each
 * man is held in the overall set, which the cap counts, and moves from the pick-up set to the
 * comeback set when he reports his bag.
 */
#include "game/map/gamemanager/QVGameManagerDelivery.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

// ---- automatic orders --------------------------------------------------------------------------------

void QVGameManagerDelivery::AutoDeliveryOrder_Start() {
    // A repeated start during the delay does not prolong it, but a start while orders are already
    // running goes back to the delay.
    if (_autoOrderStatus != _QVAutomaticDeliveryOrderStatus::InitialDelay)
        _ChangeStatus(_QVAutomaticDeliveryOrderStatus::InitialDelay);
}

void QVGameManagerDelivery::AutoDeliveryOrder_Stop() {
    if (_autoOrderStatus != _QVAutomaticDeliveryOrderStatus::None)
        _ChangeStatus(_QVAutomaticDeliveryOrderStatus::None);
}

void QVGameManagerDelivery::_ChangeStatus(_QVAutomaticDeliveryOrderStatus status) {
    _autoOrderStatus = status;
    // The time is shared by all states, so each one has to count from its own entry.
    _autoOrderElapsed = 0.0f;
}

void QVGameManagerDelivery::AddOnDeliveryOrderReceived(const void* owner, std::function<void()> handler) {
    // A null handler is ignored and does not clear the owner's existing one; that takes
    // RemoveOnDeliveryOrderReceived.
    if (!owner || !handler) return;
    // Removing first keeps one handler per owner, and a renewed one moves to the end of the
    // calling order.
    RemoveOnDeliveryOrderReceived(owner);
    _onDeliveryOrderReceived.emplace_back(owner, std::move(handler));
}

void QVGameManagerDelivery::RemoveOnDeliveryOrderReceived(const void* owner) {
    std::erase_if(_onDeliveryOrderReceived, [owner](const auto& entry) { return entry.first == owner; });
}

void QVGameManagerDelivery::_MyUpadate() {
    if (!IsGameStarted()) return;
    const float deltaTime = engine().time().deltaTime;
    _UpdateForAutoOrder(deltaTime);
    _UpdateForSpawnDeliveryMan(deltaTime);
}

void QVGameManagerDelivery::_UpdateForAutoOrder(float deltaTime) {
    switch (_autoOrderStatus) {
    case _QVAutomaticDeliveryOrderStatus::None:
        return;
    case _QVAutomaticDeliveryOrderStatus::InitialDelay:
        _autoOrderElapsed += deltaTime;
        // With the default delay of 0 this passes on the first update.
        if (_autoOrderElapsed < _autoOrderInitialDelay) return;
        _ChangeStatus(_QVAutomaticDeliveryOrderStatus::AutoOrder);
        // The first attempt follows on the next frame.
        _autoOrderNextPeriod = 0.0f;
        return;
    case _QVAutomaticDeliveryOrderStatus::AutoOrder:
        break;
    }
    _autoOrderElapsed += deltaTime;
    if (_autoOrderElapsed < _autoOrderNextPeriod) return;
    // Reset before the attempt, so a failed one also waits a full period instead of retrying every
    // frame.
    _autoOrderElapsed = 0.0f;
    // The conditions are checked first, because the booking call uses up ids even when it yields
    // no order.
    const std::uint64_t orderID =
        _CanAttemptAutoOrder() ? _TryToMakeANewAutomaticDeliveryOrder(services::CityData()) : 0;
    if (orderID != 0) {
        // The waiting-order record has broadcast it once; its listeners only refresh from the save.
        Messenger::Broadcast<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED,
                                                    _autoOrderMenuServeTable, orderID);
        // Iterates over a copy, as a handler may add or remove registrations and so invalidate the
        // list. One removed during the round is still called in it.
        const auto handlers = _onDeliveryOrderReceived;
        for (const auto& [owner, handler] : handlers)
            handler();
        // Drawn anew after each booked order, so the gaps between orders vary.
        _autoOrderNextPeriod = _DrawPeriod();
        return;
    }
    // A failed attempt keeps a period already running, so the next one follows after the same time.
    if (_autoOrderNextPeriod <= 0.0f) _autoOrderNextPeriod = _DrawPeriod();
}

// Needs city data, the delivery service opened, the store open at this hour, and room in the
// queue. With the default limit of 5, four waiting orders allow another and five do not.
bool QVGameManagerDelivery::_CanAttemptAutoOrder() const {
    ArchiveManager* archive = services::Archive();
    ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
    if (!city) return false;
    if (!city->GlobalData().StoreService_IsOpened(DescriptorElement::QVStoreServiceType::Delivery))
        return false;
    if (!archive->Util_IsStoreOpenedAndOpeningTime()) return false;
    return city->CustomerWaitingMenu().GetCountForCustomerWaitingMenu(_autoOrderMenuServeTable) <
           _autoOrderMaxOrderCount;
}

float QVGameManagerDelivery::_DrawPeriod() const {
    // Uses the x and y of the range as its two ends, 15 and 20 seconds by default.
    return RandomGenerator::Instance().GetRange(_autoOrderPeriodRange.x, _autoOrderPeriodRange.y);
}

std::uint64_t
QVGameManagerDelivery::_TryToMakeANewAutomaticDeliveryOrder(ArchiveCityDataWrapper* archiveCity) {
    // The ids, the money and the waiting order land together or not at all.
    const SaveTransaction booking;
    // An id of 0 stands for no order throughout, and the caller relies on it to skip the events.
    if (!archiveCity) return 0;
    // Both ids are used up even when no order results. The order id comes from the same counter as the
    // counters' customer orders: both kinds wait at the delivery pick-up table under that id.
    const std::uint64_t orderID = archiveCity->ID().GetNextCustomerOrderID();
    const std::uint64_t customerID = archiveCity->ID().GetNextCustomerID();
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerStock* stock = manager ? manager->Stock() : nullptr;
    // A missing manager or stock is treated like a stock that has no menu to offer: no order and
    // no payment. Past the next check `manager` is therefore known to be set.
    const auto menus = stock ? stock->GetNextCustomerMenuToOrder() : std::nullopt;
    if (!menus) return 0;
    const float price = manager->UtilCalculateTotalPriceOfMenu(*menus);

    // The store is paid when the order is booked; the day's report gets no entry for it.
    ArchiveItems& items = Managers::Instance()->Archive()->Items();
    items.SetMoney(items.GetMoney() + price);
    items.Save();
    // The first event carries the new total, the second only the amount earned.
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, price);

    const DescriptorElement::QVCustomerType customerType = DescriptorElement::GetRandomCustomerType();
    // Stored under the same table type that the order limit and the search for handled orders use,
    // so this order counts towards both.
    archiveCity->CustomerWaitingMenu().AddCustomerWaitingMenu(_autoOrderMenuServeTable, orderID, customerID,
                                                              customerType, price, 0.0f, 0.0f, *menus, true);
    return orderID;
}

bool QVGameManagerDelivery::IsStoreOpened() const {
    ArchiveCityDataWrapper* city = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    // A missing service answers closed instead of failing.
    if (!city || !tables || !tables->StoreOption || !clock) return false;
    // The saved flag alone is not enough: it must be set and the running clock must also lie
    // within the opening hours.
    return city->GlobalData().IsStoreOpened() &&
           tables->StoreOption->IsTimeInStoreOpeningTime(clock->GetCurrentSeconds());
}

// ---- delivery men ------------------------------------------------------------------------------------

void QVGameManagerDelivery::_UpdateForSpawnDeliveryMan(float deltaTime) {
    // At the cap the check timer stands still.
    if (_pauseSpawn || !QVStaticData::Instance() || _allDeliveryMan.Count() >= _maxDeliveryManCount) return;
    _elapsedForCheckDeliveryMan += deltaTime;
    // At most one man is sent per check, so several waiting bags bring men out one by one, a
    // little over a second apart.
    if (_elapsedForCheckDeliveryMan <= _DeliveryManCheckPeriod) return;
    _elapsedForCheckDeliveryMan = 0.0f;
    _TryToSendDeliveryMan();
}

// One delivery man per bag on the delivery pick-up table that none is fetching yet.
void QVGameManagerDelivery::_TryToSendDeliveryMan() {
    QVGameManager* manager = QVGameManager::Instance();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!manager || !city) return;
    const auto* handled =
        city->CustomerWaitingMenu().MenuServeTable_GetHandledOrderIDs(_autoOrderMenuServeTable);
    if (!handled || handled->empty()) return;
    // Only men still on their way to a bag are compared with the bags. With 3 bags and 2 such men
    // one more is sent, with 3 none. Men already coming back do not count here, though they do
    // towards the cap.
    if (_deliveryManToPickupCache.Count() >= static_cast<int>(handled->size())) return;
    // The spawn and home points exist only on this kind of map; on another one, or with no map,
    // nobody is sent.
    const auto* map = dynamic_cast<const QVPfCity*>(manager->City());
    if (!map) return;
    engine::Transform* spawnPoint = map->GetDeliveryManSpawnPoint();
    engine::Transform* homePoint = map->GetDeliveryManHomePoint();
    if (spawnPoint && homePoint) _SpawnDeliveryMan(spawnPoint, homePoint);
}

// Takes a man from the pool, places him, starts his work and then enters him in the sets. Null
// when the city data, the spawn point or a pooled object is missing, in which case no set changes.
IQVPfNPCDeliveryMan* QVGameManagerDelivery::_SpawnDeliveryMan(engine::Transform* spawnPoint,
                                                              engine::Transform* homePoint) {
    if (!services::CityData() || !spawnPoint) return nullptr;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    IQVPfNPCDeliveryMan* deliveryMan =
        pool ? pool->PopupObject<IQVPfNPCDeliveryMan>(QVObjectPoolItemType::QVPfNPCDeliveryMan,
                                                      _rootDeliveryMan.get())
             : nullptr;
    if (!deliveryMan) return nullptr;
    const glm::vec3 position = spawnPoint->position();
    deliveryMan->SetPosition(position);
    // The target is the position plus the forward direction, so he faces the way the spawn point
    // does.
    deliveryMan->SetLookAt(position + spawnPoint->forward());
    if (QVGameManager* manager = QVGameManager::Instance())
        deliveryMan->SetAgentAvoidancePriority(manager->GetNextAvoidancePriority_Staff());
    deliveryMan->StartWork(spawnPoint, homePoint);
    // Entered in both sets: this one counts towards the cap, the next keeps a second man from
    // being sent for the same bag.
    _allDeliveryMan.Add(deliveryMan);
    _deliveryManToPickupCache.Add(deliveryMan);
    return deliveryMan;
}

void QVGameManagerDelivery::NotifyDeliveryManPickedUpDeliveryMenu(IQVPfNPCDeliveryMan* deliveryMan) {
    if (!deliveryMan) return;
    // Leaving this set matches the bag leaving the table; otherwise he would hide a new bag from
    // the check. He stays in the overall set and so still uses up a place under the cap.
    _deliveryManToPickupCache.Remove(deliveryMan);
    _deliveryManInComeback.Add(deliveryMan);
}

void QVGameManagerDelivery::RemoveDeliveryMan(IQVPfNPCDeliveryMan* deliveryMan) {
    if (!deliveryMan) return;
    // He may be on his way out or back, so he is taken from every set before he is destroyed. This
    // also frees his place under the cap.
    _allDeliveryMan.Remove(deliveryMan);
    _deliveryManToPickupCache.Remove(deliveryMan);
    _deliveryManInComeback.Remove(deliveryMan);
    deliveryMan->DestroySelf(0.0f, 0.0f);
}

void QVGameManagerDelivery::_DestroyAllDeliveryMen() {
    for (IQVPfNPCDeliveryMan* deliveryMan : _allDeliveryMan.Members())
        deliveryMan->DestroySelf(0.0f, 0.0f);
    // Cleared only after the loop, which takes its members from this set.
    _allDeliveryMan.Clear();
    _deliveryManToPickupCache.Clear();
    _deliveryManInComeback.Clear();
}

// Neither changes the automatic-order state: the reloaded scene's store starts it again.
void QVGameManagerDelivery::_OnStopGame() {
    _DestroyAllDeliveryMen();
}

void QVGameManagerDelivery::Cleanup() {
    _DestroyAllDeliveryMen();
    // The next check waits a full period again. A paused spawn and the registered order handlers
    // are kept.
    _elapsedForCheckDeliveryMan = 0.0f;
}

} // namespace game
