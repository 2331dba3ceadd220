/*
 * Runs the store simulation through one manager per run, which drives its sub-managers in a fixed
 * order. The manager takes the instance slot either in awake or on the first Instance call, and
 * doing so registers it as the store simulation and initializes the sub-managers. StartGame,
 * StopGame and Cleanup then walk the same sequence, which stays empty if a sub-manager is missing.
 * The remaining methods forward to the registered city, the city data or the day-and-night manager
 * and fall back to a neutral value when that is absent.
 */
#include "game/map/gamemanager/QVGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/behaviourtree/QVStoreTreeQueries.h"
#include "game/framework/base/PerRun.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerLightMap.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/store/StoreServices.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

namespace {

// Kept per run instead of in a plain static. The handle reads as null once the manager is
// destroyed, so a stale instance is not returned.
struct GameManagerInstance {
    engine::Ref<QVGameManager> instance;
};

} // namespace

// May initialize the manager as a side effect: a caller that comes before awake finds the object
// by search and makes it the instance. Awake then sees itself in the slot and returns, so
// initialization does not run twice. Gives null outside a run or when no manager exists.
QVGameManager* QVGameManager::Instance() {
    auto& slot = PerRun<GameManagerInstance>();
    if (slot.instance) return slot.instance.get();
    engine::Engine* run = engine::Engine::tryCurrent();
    QVGameManager* found = run ? run->findFirstObjectOfType<QVGameManager>() : nullptr;
    if (found) found->_BecomeInstance();
    return found;
}

// Looks at the slot alone and does not search, so it can be false where Instance would still find
// a manager.
bool QVGameManager::HasInstance() {
    return static_cast<bool>(PerRun<GameManagerInstance>().instance);
}

void QVGameManager::awake() {
    QVGameManager* current = PerRun<GameManagerInstance>().instance.get();
    if (current == this) return;
    if (current) {
        // A second manager removes its whole game object, along with any sub-managers on it, and
        // leaves the current instance alone.
        engine().destroy(&gameObject());
        return;
    }
    _BecomeInstance();
    if (engine().app().isPlaying) engine().dontDestroyOnLoad(&gameObject());
}

void QVGameManager::_BecomeInstance() {
    // The slot is filled before _Initialize so that a sub-manager calling Instance while it
    // initializes gets this object, not another search that would start initialization again.
    PerRun<GameManagerInstance>().instance = engine::Ref<QVGameManager>(this);
    IStoreSimulation::Register(this);
    _Initialize();
}

void QVGameManager::onDestroy() {
    auto& slot = PerRun<GameManagerInstance>();
    // A rejected duplicate also ends up here and must not clear the slot or unregister the real
    // instance.
    if (slot.instance.get() != this) return;
    slot.instance = engine::Ref<QVGameManager>();
    IStoreSimulation::Unregister(this);
}

void QVGameManager::_Initialize() {
    _lightMapManager = engine::Ref<QVGameManagerLightMap>(getComponent<QVGameManagerLightMap>());
    _dayAndNight = engine::Ref<QVGameManagerDayAndNight>(getComponent<QVGameManagerDayAndNight>());
    _order = engine::Ref<QVGameManagerOrder>(getComponent<QVGameManagerOrder>());
    _stock = engine::Ref<QVGameManagerStock>(getComponent<QVGameManagerStock>());
    _customer = engine::Ref<QVGameManagerCustomer>(getComponent<QVGameManagerCustomer>());
    _staff = engine::Ref<QVGameManagerStaff>(getComponent<QVGameManagerStaff>());
    _deliveryService = engine::Ref<QVGameManagerDelivery>(getComponent<QVGameManagerDelivery>());
    _npc = engine::Ref<QVGameManagerNPC>(getComponent<QVGameManagerNPC>());
    _sequences.clear();
    // This order is the order of every pass over the sub-managers, including StopGame and Cleanup,
    // which do not reverse it.
    const std::vector<QVGameManagerBase*> ordered{_lightMapManager.get(), _dayAndNight.get(), _order.get(),
                                                  _stock.get(),           _customer.get(),    _staff.get(),
                                                  _deliveryService.get(), _npc.get()};
    for (QVGameManagerBase* manager : ordered) {
        if (!manager) {
            engine().log().warning("QVGameManager: a sub-manager is missing; the managers will not run");
            return;
        }
    }
    // Assigned after all eight are found, so the sequence is either complete or empty. With seven
    // present, the loops in StartGame, StopGame and Cleanup do nothing.
    _sequences = ordered;
    // A separate pass, so every handle above is set before the first Initialize runs.
    for (QVGameManagerBase* manager : _sequences)
        manager->Initialize();
}

void QVGameManager::StartGame() {
    // Installed before the first manager starts and uninstalled after the last one stops, so the
    // queries are in place during both passes.
    QVStoreTreeQueries::Install();
    for (QVGameManagerBase* manager : _sequences)
        manager->StartGame();
}

void QVGameManager::StopGame() {
    for (QVGameManagerBase* manager : _sequences)
        manager->StopGame();
    QVStoreTreeQueries::Uninstall();
    _city = engine::Ref<engine::Component>();
}

void QVGameManager::Cleanup() {
    for (QVGameManagerBase* manager : _sequences)
        manager->Cleanup();
    _containerBoxHeldByStaffCache.clear();
    _city = engine::Ref<engine::Component>();
}

// The city is held as a component handle and cast back to its interface on use, so a destroyed
// city reads as null without having to unregister.
IQVPfCity* QVGameManager::City() const {
    return dynamic_cast<IQVPfCity*>(_city.get());
}

void QVGameManager::City_Register(IQVPfCity* city) {
    // Null, or a city that is not a component, leaves an empty handle and so clears the previous
    // registration.
    _city = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(city));
}

engine::Transform* QVGameManager::City_GetStoreRandomInitialEntrancePointForCustomer() const {
    IQVPfCity* city = City();
    IQVPfStore* store = city ? city->Store() : nullptr;
    return store ? store->GetRandomInitialEntrancePointForCustomer() : nullptr;
}

engine::Transform* QVGameManager::City_GetStoreRandomMenuWaitPointForCustomer() const {
    IQVPfCity* city = City();
    IQVPfStore* store = city ? city->Store() : nullptr;
    return store ? store->GetRandomMenuWaitPointForCustomer() : nullptr;
}

engine::Transform* QVGameManager::City_GetStoreMenuWaitPointForCustomer(int pointIndex) const {
    IQVPfCity* city = City();
    IQVPfStore* store = city ? city->Store() : nullptr;
    return store ? store->GetMenuWaitPointForCustomer(pointIndex) : nullptr;
}

int QVGameManager::City_GetStoreMenuWaitPointMaxCount() const {
    IQVPfCity* city = City();
    IQVPfStore* store = city ? city->Store() : nullptr;
    // Zero without a city or store, so a loop over the wait points simply does not run.
    return store ? store->CustomerMenuWaitingMaxCount() : 0;
}

int QVGameManager::_NextAvoidancePriority() {
    const int priority = _nextAvoidancePriority;
    // Hands out priorities in a cycle with AvoidancePriorityEnd excluded: after End - 1 is
    // returned, the next call gives AvoidancePriorityFirst. Values repeat after a full cycle, so
    // they are not unique ids.
    _nextAvoidancePriority = priority + 1 >= AvoidancePriorityEnd ? AvoidancePriorityFirst : priority + 1;
    return priority;
}

float QVGameManager::UtilCalculateTotalPriceOfMenu(QVMenuType recipe) const {
    ArchiveCityDataWrapper* city = services::CityData();
    if (recipe == QVMenuType::None || !city) return 0.0f;
    // A single price is returned as stored, while the list overloads round their result.
    return city->MenuPrice().GetPriceOf(recipe);
}

float QVGameManager::UtilCalculateTotalPriceOfMenu(const std::vector<QVMenuType>& menus) const {
    ArchiveCityDataWrapper* city = services::CityData();
    if (menus.empty() || !city) return 0.0f;
    float total = 0.0f;
    for (QVMenuType menu : menus)
        total += city->MenuPrice().GetPriceOf(menu);
    // Rounded once after the sum, so rounding differences do not build up item by item.
    return AfxGlobal::RoundMoney(total);
}

float QVGameManager::UtilCalculateTotalPriceOfMenu(const std::vector<QVMenuType>& menus1,
                                                   const std::vector<QVMenuType>& menus2) const {
    // Both partial sums arrive already rounded; the last rounding cleans up what the
    // floating-point addition leaves behind.
    return AfxGlobal::RoundMoney(UtilCalculateTotalPriceOfMenu(menus1) +
                                 UtilCalculateTotalPriceOfMenu(menus2));
}

bool QVGameManager::Util_CanCustomerVisitStore() const {
    QVStaticData* tables = QVStaticData::Instance();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !tables || !tables->StoreOption || !city) return false;
    // Two separate conditions must hold: the store has been opened, and the current time lies
    // within its opening hours.
    if (!city->GlobalData().IsStoreOpened()) return false;
    return tables->StoreOption->IsTimeInStoreOpeningTime(GetCurrentSeconds());
}

int QVGameManager::GetCurrentDay() const {
    return _dayAndNight ? _dayAndNight->GetCurrentDay() : 0;
}

float QVGameManager::GetCurrentSeconds() const {
    return _dayAndNight ? _dayAndNight->GetCurrentSeconds() : 0.0f;
}

float QVGameManager::ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const {
    // Without a day-and-night manager the wait counts as long over instead of as zero seconds.
    return _dayAndNight ? _dayAndNight->ElapsedSecondsForWorkingHour(fromDay, fromSecond)
                        : QVGameManagerDayAndNight::LongTimePassed;
}

bool QVGameManager::IsTimePassed(int day, float startSecond, float duration) const {
    return _dayAndNight && _dayAndNight->IsTimePassed(day, startSecond, duration);
}

bool QVGameManager::IsTimeStoreClosed() const {
    // False can also mean that there is no day-and-night manager, so it does not prove that the
    // store is open.
    return _dayAndNight && _dayAndNight->IsTimeStoreClosed();
}

} // namespace game
